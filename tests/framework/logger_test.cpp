/*
 * Checks which logger calls reach the engine console, at what level and with what text. The
 * fixture puts a sink on the console that copies each line into a vector; the tests call the
 * static logger and compare that vector with what they expect. The logger's settings belong to the
 * current world, so a test sets the verbosity it needs before it logs.
 */
#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "framework/logger/z.h"
#include "support/world_fixture.h"

namespace {

struct Line {
    engine::ConsoleLevel level;
    std::string text;
};

class Logger : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The sink captures this fixture, so TearDown has to take it out again; a line logged
        // later would otherwise go into a destroyed vector.
        engine::Console::SetSink(
            [this](engine::ConsoleLevel level, const std::string& text, const engine::Tracked*) {
                lines.push_back({level, text});
            });
    }
    void TearDown() override {
        engine::Console::SetSink(nullptr);
        WorldTest::TearDown();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& l : lines) texts.push_back(l.text);
        return texts;
    }
    std::vector<Line> lines;
};

TEST_F(Logger, EachLevelLetsThroughWhatItShould) {
    struct Case {
        Verbosity level;
        bool log, force, verbose, warning, error;
    };
    // After the level, the columns are log, force, verbose, warning and error. Normal drops just
    // Verbose, ErrorsAndWarnings drops plain Log too, and a forced line passes at each level here,
    // None included.
    const Case cases[] = {
        {Verbosity::None, false, true, false, false, false},
        {Verbosity::Verbose, true, true, true, true, true},
        {Verbosity::Normal, true, true, false, true, true},
        {Verbosity::ErrorsAndWarnings, false, true, false, true, true},
        {Verbosity::Errors, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        Z::SetVerbosity(c.level);
        // Runs one call against an emptied vector. Without the clear, a line left by the previous
        // call would make the next one look written.
        auto writes = [&](auto call) {
            lines.clear();
            call();
            return !lines.empty();
        };
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EQ(writes([] { Z::Log("m"); }), c.log);
        EXPECT_EQ(writes([] { Z::LogForce("m"); }), c.force);
        EXPECT_EQ(writes([] { Z::Verbose("m"); }), c.verbose);
        EXPECT_EQ(writes([] { Z::Warning("m"); }), c.warning);
        EXPECT_EQ(writes([] { Z::Error("m"); }), c.error);
    }
}

TEST_F(Logger, ComposesMarkupAroundSenderAndMessage) {
    Z::SetVerbosity(Verbosity::Verbose);
    Z::Log("m", "[S]", nullptr, "ff0000");
    // The colour may come with or without its leading hash sign; both calls must give the same
    // line.
    Z::Log("m", "[S]", nullptr, "#ff0000");
    Z::Verbose("m", "[S]");
    Z::Important::High(42, "[S]");
    Z::Log("plain");
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "<color=#ff0000><color=#6b854a>[S]</color> ► m</color>",
                  "<color=#ff0000><color=#6b854a>[S]</color> ► m</color>",
                  "<color=#666666><color=#6b854a>[S]</color> ► m</color>",
                  // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one long line, split
                  "<b><color=#f4c560><size=14>★ </size></color></b><size=14><b><color=#785814>[S]</color> ► "
                  "42</b></size>",
                  "plain",
              }));
}

TEST_F(Logger, StrippedLinesArePlainTextAndKeepTheirKind) {
    Z::SetVerbosity(Verbosity::Normal);
    // Stripping removes the bold, size and colour tags but leaves the star, the sender and the
    // arrow. The console level travels beside the text, so warnings and errors keep it.
    Z::SetStripHtmlTags(true);
    Z::Important::Log("m", "[S]");
    Z::Warning("w");
    Z::Error("e");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "★ [S] ► m");
    EXPECT_EQ(lines[1].level, engine::ConsoleLevel::Warning);
    EXPECT_EQ(lines[2].level, engine::ConsoleLevel::Error);
}

TEST_F(Logger, EditorChannelHasItsOwnLevelAndPrefix) {
    Z::Editor::Log("m");  // the editor level is Normal while the game level is None
    Z::Editor::Verbose("v");
    Z::SetEditorVerbosity(Verbosity::Errors);
    Z::Editor::Warning("w");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"[Editor] m"}));
}

TEST_F(Logger, DisabledWritesNothingAndAssertionsNeverWrite) {
    // The first argument is the condition for complaint: true returns the composed text, false an
    // empty string.
    EXPECT_EQ(Z::Assert(false, "fine", "[S]"), "");
    EXPECT_EQ(Z::Assert(true, "missing", "[S]"), "<b>[S]</b> ► missing");
    // Disabling is stronger than forcing, and it empties the text that Assert returns as well.
    Z::SetEnabled(false);
    Z::LogForce("m");
    Z::Important::HighForce("m");
    EXPECT_EQ(Z::Assert(true, "missing"), "");
    EXPECT_TRUE(lines.empty());
}

TEST_F(Logger, SettingsBelongToOneRun) {
    Z::SetVerbosity(Verbosity::Verbose);
    // The old world is destroyed before the next is built, so the two never exist side by side.
    // The Verbose set above must go with it.
    world.reset();
    world = std::make_unique<engine::World>(7);
    EXPECT_EQ(Z::GetVerbosity(), Verbosity::None);
}

}  // namespace
