// Each static interface keeps its own state, also when two files name their state types alike in unnamed
// namespaces (clang gives such types equal type_info names, and libstdc++ compares those by name).

#include <gtest/gtest.h>

#include "engine/core/run_state.h"

namespace {
struct Current {
    int value = 1;
};
}  // namespace

namespace testing_support {
/// The same name in an unnamed namespace of another file.
int& OtherFilesCurrent();
}  // namespace testing_support

TEST(RunState, TypesOfOneNameInUnnamedNamespacesOfTwoFilesKeepTheirOwnState) {
    engine::RunStateStore store;
    engine::RunStateStore::SetCurrent(&store);
    engine::RunState<Current>().value = 5;
    testing_support::OtherFilesCurrent() = 7;
    EXPECT_EQ(engine::RunState<Current>().value, 5);
    EXPECT_EQ(testing_support::OtherFilesCurrent(), 7);
    engine::RunStateStore::SetCurrent(nullptr);
}
