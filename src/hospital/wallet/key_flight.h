#pragma once
// Keys given in the world fly to the HUD's keys counter first; each one counts into the wallet as it lands.

#include <glm/vec3.hpp>

/// Flies count key icons from a point of the world to the keys counter; each adds 1 key when it arrives.
void FlyKeysToCounter(glm::vec3 from, int count);
