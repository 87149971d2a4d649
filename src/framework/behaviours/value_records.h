#pragma once
// Key-value records that fill the tuning tables, and scene-wired events with one argument. Their users take
// the first record whose key matches.

#include <string>
#include <vector>

#include "engine/core/event.h"

struct StringInt {
    std::string key;
    int value = 0;
};
struct StringFloat {
    std::string key;
    float value = 0;
};
struct StringBool {
    std::string key;
    bool value = false;
};
struct StringListInt {
    std::string key;
    std::vector<int> value;
};
struct StringListFloat {
    std::string key;
    std::vector<float> value;
};
struct StringString {
    std::string key;
    std::string value;
};
struct IntInt {
    int key = 0;
    int value = 0;
};

using IntEvent = engine::Event<int>;
using BoolEvent = engine::Event<bool>;
