#pragma once
// What a fuzz target holds for every input: a broken promise stops the run with the reason, so that libFuzzer
// keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void Check(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
