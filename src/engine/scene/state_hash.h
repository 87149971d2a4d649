#pragma once

#include <cstdint>

namespace engine {

class World;

/// A hash of what a run leaves behind: the preferences, and every object's name, activity and pose (to a
/// millimetre) in hierarchy order. Two runs with the same seed and input give the same hash.
uint64_t StateHash(World& world);

}  // namespace engine
