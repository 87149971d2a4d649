/*
 * Checks small static helpers for numbers, angles, text, lists, weighted picks and the object
 * hierarchy. Where a result is fixed, a call is compared with one expected value; where it is
 * random, the test draws many times and looks at the counts or at what must not turn up. The tests
 * share no data of their own, and the world fixture supplies the scene for the hierarchy
 * questions.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/utils/game_object_extension.h"
#include "framework/utils/list_extension.h"
#include "framework/utils/probabilty_random.h"
#include "framework/utils/string_extension.h"
#include "framework/utils/vector2_extension.h"
#include "framework/utils/zel_math.h"
#include "support/world_fixture.h"

using namespace Zelmora::Utils;
using namespace Zelmora::Extensions;

namespace {

using Utilities = testing_support::WorldTest;

TEST_F(Utilities, IntegerRangeIncludesBothBoundsAtHalfWeight) {
    std::map<int, int> seen;
    // The weights are those of a real number from 0 to 2 rounded to the nearest integer: each end
    // gets half a unit and 1 gets a whole one. Of 4000 draws about 1000, 2000 and 1000 are due,
    // and a margin of 120 is nearly four standard deviations for the middle count.
    for (int i = 0; i < 4000; ++i) ++seen[ZelRandom::Range(0, 2)];
    EXPECT_NEAR(seen[0], 1000, 120);
    EXPECT_NEAR(seen[1], 2000, 120);
    EXPECT_NEAR(seen[2], 1000, 120);
    EXPECT_EQ(ZelRandom::Range(3, 3), 3);
}

TEST_F(Utilities, AnglesAndRemapping) {
    // The short way from 170 to -170 is 20 degrees across the half turn, so its middle is 180.
    // Either sign means the same angle, hence the abs.
    EXPECT_FLOAT_EQ(std::abs(ZelAngle::LerpDeg(170, -170, 0.5f)), 180);
    EXPECT_FLOAT_EQ(ZelAngle::LerpDeg(-170, 170, 0.25f), -175);
    EXPECT_FLOAT_EQ(ZelAngle::LerpDeg(10, 50, 0.5f), 30);
    EXPECT_FLOAT_EQ(ZelMath::Remap(5, 0, 10, 100, 200), 150);
    // The result is not clamped: 20 lies two input ranges up, which gives 100 + 2 * 100.
    EXPECT_FLOAT_EQ(ZelMath::Remap(20, 0, 10, 100, 200), 300);
}

TEST_F(Utilities, TextHelpers) {
    // A space goes before a capital and between a letter and a digit, and an underscore turns into
    // one. Capitals in a row are split singly, so HP becomes "H P".
    EXPECT_EQ(StringExtension::Nicify("myValue_x2"), "My Value x 2");
    EXPECT_EQ(StringExtension::Nicify("HPBar"), "H P Bar");
    EXPECT_EQ(StringExtension::HexToColor("#F80"), StringExtension::HexToColor("FF8800"));
    EXPECT_FLOAT_EQ(StringExtension::HexToColor("FF880080").a, 128.f / 255);
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("2.5", 7), 2.5f);
    // A negative text gives 0 and not the fallback; the 7 is returned for the empty text below.
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("-2.5", 7), 0);
    EXPECT_FLOAT_EQ(StringExtension::ToFloat("", 7), 7);
    EXPECT_TRUE(StringExtension::IsNullOrEmpty("  ", true));
    EXPECT_FALSE(StringExtension::IsNullOrEmpty("  "));

    struct Path {
        const char* path;
        const char* parent;
        const char* name;
    };
    // A closing slash belongs to the last part, so "a/b/" has the parent "a/" and the name "b".
    // Only the last extension is cut off. Text without a directory part, or a lone slash, is its
    // own parent.
    for (const Path& p : {Path{"UI/Lobby/LobbyView", "UI/Lobby/", "LobbyView"}, Path{"a/b/", "a/", "b"},
                          Path{"dir\\file.tar.gz", "dir\\", "file.tar"},
                          Path{"plain.txt", "plain.txt", "plain"}, Path{"/", "/", "/"}}) {
        EXPECT_EQ(StringExtension::Parent(p.path), p.parent) << p.path;
        EXPECT_EQ(StringExtension::FileOrDirectoryName(p.path), p.name) << p.path;
    }
}

TEST_F(Utilities, VectorsToIntegersRoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(Vector2Extension::Round({2.5f, -3.5f}), glm::ivec2(2, -4));
    // Floor drops the fraction toward zero, so -1.7 gives -1 and not -2.
    EXPECT_EQ(Vector2Extension::Floor({-1.7f, 1.7f}), glm::ivec2(-1, 1));
    // Too large a value is held at the int limit and NaN becomes 0. A plain cast of either to int
    // is undefined behaviour in C++.
    EXPECT_EQ(Vector2Extension::Floor({INFINITY, NAN}), glm::ivec2(INT32_MAX, 0));
}

TEST_F(Utilities, ListsGiveNothingInsteadOfFailing) {
    std::vector<int> empty;
    // An empty list or an index out of range gives a default value, 0 for int, and Swap with index
    // 9 leaves the list as it was.
    EXPECT_EQ(ListExtension::First(empty), 0);
    EXPECT_EQ(ListExtension::PopRandom(empty), 0);
    std::vector<int> items{1, 2, 3};
    EXPECT_EQ(ListExtension::Pop(items, 5), 0);
    ListExtension::Swap(items, 0, 9);
    EXPECT_EQ(ListExtension::PopLast(items), 3);
    EXPECT_EQ(items, (std::vector<int>{1, 2}));
}

TEST_F(Utilities, ArrayPicksNeverTheLastOfSeveralAndShuffleMovesEveryElement) {
    std::vector<int> items{1, 2, 3};
    // A pick that could return the last of three would miss it 200 times in a row with odds of
    // (2/3)^200, so chance can't explain a pass.
    for (int i = 0; i < 200; ++i) EXPECT_NE(Kelvane::ArrayEx::GetRandom(items), 3);
    std::vector<int> one{9};
    EXPECT_EQ(Kelvane::ArrayEx::GetRandom(one), 9);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> shuffled{0, 1, 2, 3, 4};
        Kelvane::ArrayEx::Shuffle(shuffled);
        // No element may stay where it was. An ordinary uniform shuffle of five leaves at least
        // one in place about 63% of the time, so it would hardly get through 50 rounds.
        for (int i = 0; i < 5; ++i) EXPECT_NE(shuffled[static_cast<size_t>(i)], i);
    }
    Kelvane::ArrayEx::Add(items, 4);
    Kelvane::ArrayEx::RemoveAt(items, 0);
    EXPECT_EQ(items, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(Kelvane::ArrayEx::Contains(items, 4));
}

struct Prize : IProbabiltyItem {
    float weight;
    explicit Prize(float w) : weight(w) {}
    float GetProbability() const override { return weight; }
};

TEST_F(Utilities, WeightedPickFollowsTheRunningSum) {
    std::vector<std::shared_ptr<Prize>> prizes{std::make_shared<Prize>(0.2f), std::make_shared<Prize>(0.3f),
                                               std::make_shared<Prize>(0.5f)};
    int counts[3] = {};
    std::shared_ptr<Prize> picked;
    for (int i = 0; i < 5000; ++i) {
        // The returned index and the picked item must name the same choice. The weights add up to
        // 1, so 5000 draws should split into about 1000, 1500 and 2500.
        const int index = ProbabiltyRandom::GetRandomItem(prizes, picked);
        EXPECT_EQ(picked, prizes[static_cast<size_t>(index)]);
        ++counts[index];
    }
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[1], 1500, 120);
    EXPECT_NEAR(counts[2], 2500, 120);
    ProbabiltyRandom::PrepareCollection(prizes);
    // Preparing the collection must not write running sums or scaled values back into the item.
    EXPECT_FLOAT_EQ(prizes.front()->weight, 0.2f);
}

struct Marker : engine::Component {};

TEST_F(Utilities, HierarchyQuestions) {
    engine::Object* root = scene->CreateRoot("root");
    root->SetTag("Player");
    root->AddComponent<Marker>();
    engine::Object* child = root->CreateChild("child");
    engine::Object* hidden = child->CreateChild("hidden");
    Marker& below = hidden->AddComponent<Marker>();
    // Being inactive hides this object from the component search below unless the last argument is
    // true.
    hidden->SetActive(false);
    EXPECT_TRUE(GameObjectExtension::IsChildOfTag(*child, "Player"));
    // An object is not its own child, although it bears the tag; the HasOr form counts the object
    // itself too.
    EXPECT_FALSE(GameObjectExtension::IsChildOfTag(*root, "Player"));
    EXPECT_TRUE(GameObjectExtension::HasOrIsChildOfTag(*root, "Player"));
    EXPECT_TRUE(GameObjectExtension::IsChildOfComponent<Marker>(*child));
    // The Marker on the root doesn't count either: the search looks for one strictly below it.
    EXPECT_EQ(GameObjectExtension::GetOnlyComponentInChildren<Marker>(*root), nullptr);
    EXPECT_EQ(GameObjectExtension::GetOnlyComponentInChildren<Marker>(*root, true), &below);
    Kelvane::TransformExtension::ActivateAll(*child);
    EXPECT_TRUE(hidden->ActiveSelf());
}

}  // namespace
