#pragma once
// Rewards shown on a window fly as icons from there to their HUD counter and are counted as they land.

#include <functional>
#include <glm/vec2.hpp>

/// The HUD counters the icons fly to; the values are the flying items' template indices.
enum class RewardCounter { Cash = 0, Tickets = 1, Keys = 2 };

/// Flies count icons from a screen point to the counter, 1.5 s each, 0.1 s apart. onEach runs as each lands,
/// onAll once after the last. Both may run after the window that asked is gone: they hold Refs or values
/// only. Without the flying items screen both run at once.
void FlyRewardToCounter(RewardCounter counter, int count, glm::vec2 fromScreen, std::function<void()> onEach,
                        std::function<void()> onAll);
