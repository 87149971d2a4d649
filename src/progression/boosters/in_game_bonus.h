#pragma once

#include <string>

/// A timed booster's record: its name, the wait before it is offered and how long it runs (seconds).
struct InGameBonus {
    std::string name;
    float delay = 0;
    float duration = 0;
};
