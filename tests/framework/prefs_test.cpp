/*
 * Checks how a struct is written to the prefs store and read back, one entry per described field.
 * Record names its members and their keys in Describe, which serves both Serialize and
 * Deserialize. The tests inspect the stored texts between the two calls, or plant texts by hand,
 * to pin down the stored form and what happens to input that does not parse.
 */
#include <gtest/gtest.h>

#include "framework/prefs/zel_player_prefs.h"
#include "support/world_fixture.h"

using namespace Zelmora::Prefs;

namespace {

enum class Mood { Calm, Angry };

}  // namespace

// A template of the engine namespace can't be specialised inside the unnamed namespace, so that
// one is closed above and reopened below. These names are the stored text: Mood::Angry is written
// as "Angry", not as 1.
template <>
struct engine::EnumNames<Mood> {
    static constexpr std::array<std::pair<Mood, std::string_view>, 2> values = {
        {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}}};
};

namespace {

struct Record {
    glm::vec2 at{0};
    glm::vec3 spot{0};
    glm::quat turn{1, 0, 0, 0};
    engine::Color tint;
    int64_t big = 0;
    Mood mood = Mood::Calm;
    std::vector<int> counts;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::string title;

    // The keys are part of the saved data. After a rename the old entry is no longer found, and
    // the member keeps whatever value it had before reading.
    static void Describe(PlayerPrefsMembers<Record>& prefs) {
        prefs.Field(&Record::at, "at");
        prefs.Field(&Record::spot, "spot");
        prefs.Field(&Record::turn, "turn");
        prefs.Field(&Record::tint, "tint");
        prefs.Field(&Record::big, "big");
        prefs.Field(&Record::mood, "mood");
        prefs.Field(&Record::counts, "counts");
        prefs.Field(&Record::weights, "weights");
        prefs.Field(&Record::names, "names");
        prefs.Field(&Record::title, "title");
    }
};

class PlayerPrefs : public testing_support::WorldTest {
protected:
    engine::PrefsStore& Store() { return world->Prefs(); }
    Record Read() {
        Record r;
        // Differs from the default Calm, so that a mood left alone can be told from one reset to
        // the first value. The "Sleepy" case below relies on this.
        r.mood = Mood::Angry;
        ZelPlayerPrefs::Deserialize(r);
        return r;
    }
};

TEST_F(PlayerPrefs, WritesOneTextFormPerFieldAndReadsItBack) {
    Record r;
    r.at = {1.5f, 2};
    r.spot = {-1, 0.25f, 3};
    // The half alpha is there to be lost: the stored text FF8000 has no place for it, and the
    // colour reads back with alpha 1.
    r.tint = engine::Color(1, 128.f / 255, 0, 0.5f);
    // Too large for 32 bits, so a detour through int would show.
    r.big = 9000000000LL;
    r.mood = Mood::Angry;
    r.counts = {3, 4};
    r.weights = {0.5f};
    r.names = {"Trauma", "Infection"};
    ZelPlayerPrefs::Serialize(r);
    EXPECT_EQ(Store().GetString("at"), "1.5 2");
    EXPECT_EQ(Store().GetString("tint"), "FF8000");
    EXPECT_EQ(Store().GetString("big"), "9000000000");
    EXPECT_EQ(Store().GetString("mood"), "Angry");
    EXPECT_EQ(Store().GetString("counts"), "3 4");
    EXPECT_EQ(Store().GetString("names"), "Trauma|Infection");
    // Serialize just fills the store; it doesn't ask for a save.
    EXPECT_FALSE(Store().SaveRequested());

    Record back = Read();
    EXPECT_EQ(back.at, r.at);
    EXPECT_EQ(back.spot, r.spot);
    EXPECT_EQ(back.tint, engine::Color(1, 128.f / 255, 0, 1));
    EXPECT_EQ(back.big, r.big);
    EXPECT_EQ(back.counts, r.counts);
    EXPECT_EQ(back.weights, r.weights);
    EXPECT_EQ(back.names, r.names);
}

TEST_F(PlayerPrefs, StoredTextsThatDoNotParseFollowTheirForm) {
    struct Case {
        const char* key;
        const char* text;
        std::function<void(const Record&)> check;
    };
    // Each form fails in its own way. A pair keeps the parts that parse, so "1 x" gives (1, 0),
    // but a triple with two parts becomes zero as a whole. A comma is read as a decimal point, and
    // an unknown enum name leaves the field untouched.
    const Case cases[] = {
        {"at", "1,5 2", [](const Record& r) { EXPECT_EQ(r.at, glm::vec2(1.5f, 2)); }},
        {"at", "abc", [](const Record& r) { EXPECT_EQ(r.at, glm::vec2(0)); }},
        {"at", "1 x", [](const Record& r) { EXPECT_EQ(r.at, glm::vec2(1, 0)); }},
        {"spot", "1 2", [](const Record& r) { EXPECT_EQ(r.spot, glm::vec3(0)); }},
        {"counts", "", [](const Record& r) { EXPECT_TRUE(r.counts.empty()); }},
        {"counts", "5 q",
         [](const Record& r) {
             EXPECT_EQ(r.counts, (std::vector<int>{5, 0}));
         }},
        {"weights", " 2,5 $3",
         [](const Record& r) {
             // The leading blank makes an empty first piece, read as 0. Then "2,5" gives 2.5, and
             // "$3" gives 3 without its sign.
             EXPECT_EQ(r.weights, (std::vector<float>{0, 2.5f, 3}));
         }},
        {"names", "", [](const Record& r) { EXPECT_TRUE(r.names.empty()); }},
        {"big", "lots", [](const Record& r) { EXPECT_EQ(r.big, 0); }},
        {"mood", "Sleepy", [](const Record& r) { EXPECT_EQ(r.mood, Mood::Angry); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
        Store().DeleteAll();
        Store().SetString(c.key, c.text);
        c.check(Read());
    }
}

TEST_F(PlayerPrefs, MissingOrOtherTypedEntriesLeaveFieldsAsTheyWere) {
    // An int sits under a key that is read as text, and counts has no entry at all. Neither may
    // change its field, whereas a stored empty text does empty a list.
    Store().SetInt("title", 5);
    Record r;
    r.title = "kept";
    r.counts = {1};
    ZelPlayerPrefs::Deserialize(r);
    EXPECT_EQ(r.title, "kept");
    EXPECT_EQ(r.counts, (std::vector<int>{1}));
}

}  // namespace
