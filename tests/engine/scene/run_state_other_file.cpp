// The other file of the run-state test: a state type named as the test's own, in this file's unnamed
// namespace.

#include "engine/core/run_state.h"

namespace {
struct Current {
    double weight = 0;
    int value = 2;
};
}  // namespace

namespace testing_support {
int& OtherFilesCurrent() {
    return engine::RunState<Current>().value;
}
}  // namespace testing_support
