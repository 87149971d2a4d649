// Bad input at launch gets one clear line and leaves the profile as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"
#include "app/options.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a temporary folder of its own, removed afterwards with everything in it. The
// profile path inside it is only named, not created, so a test can tell whether a start made it.
class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/bedside-launch-XXXXXX";
        root = mkdtemp(pattern);
        profile = root / "profile";
    }
    void TearDown() override { fs::remove_all(root); }

    // Starts without a window or drawing and with a fixed seed. The result is the error text, so
    // an empty one means that the game started.
    std::optional<std::string> Start(app::GameApp& game, fs::path assets = {}) {
        app::LaunchConfig config;
        config.options.profile = profile.string();
        config.options.seed = 3;
        config.headless = true;
        config.draw = false;
        config.assets = assets;
        return game.Start(std::move(config));
    }

    fs::path root, profile;
};

TEST(Options, BadOptionsExitWithOneLineAndGoodOnesParse) {
    struct Case {
        std::vector<std::string> args;
        std::optional<int> exit;
    };
    // An empty exit means that parsing succeeds and the program would go on; 0 is a request that
    // is answered and done, and 2 is a bad option or a missing value.
    const Case cases[] = {
        {{"--size", "wide"}, 2}, {{"--language", "fr"}, 2},
        {{"--bogus"}, 2},        {{"--size", "414x896"}, {}},
        {{"--version"}, 0},      {{"--seed", "9", "--language", "zh"}, {}},
        {{"--notification"}, 2}, {{"--notification", "emergency|"}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words{"bedside"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        argv.reserve(words.size());
        // The pointers lead into the strings of words, so the vector must be complete before they
        // are taken: growing it later could move the strings.
        for (auto& w : words) argv.push_back(w.data());
        const app::ParseResult parsed = app::ParseOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(parsed.exitCode, c.exit) << c.args[0];
    }
    std::vector<std::string> opened{"bedside", "--notification", "daily|"};
    std::vector<char*> argv;
    argv.reserve(opened.size());
    for (auto& w : opened) argv.push_back(w.data());
    // The text after the bar is empty, and the option must still arrive whole, bar included.
    EXPECT_EQ(app::ParseOptions(3, argv.data()).options.notification, "daily|");
    int w = 0, h = 0;
    EXPECT_TRUE(app::ParseSize("828x1792", w, h));
    EXPECT_EQ(w, 828);
    // The form is right here, so the refusal has to come from the numbers themselves.
    EXPECT_FALSE(app::ParseSize("8x8", w, h));
}

TEST_F(Launch, AMissingOrMalformedAssetStopsBeforeTheProfileIsTouched) {
    const fs::path assets = root / "assets";
    fs::copy(app::GameApp::DefaultAssets(), assets, fs::copy_options::recursive);
    {
        // Opening the copied table for output empties it. The bad value sits on its second line, a
        // number where a text belongs, hence levels.toml:2 below. The enclosing block closes the
        // stream, so the content is on disk before the start.
        std::ofstream broken(assets / "tables" / "levels.toml");
        broken << "[[level]]\nscene = 5\n";
    }
    app::GameApp game;
    const auto error = Start(game, assets);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("levels.toml:2"), std::string::npos) << *error;
    EXPECT_NE(error->find("expected a text"), std::string::npos) << *error;
    EXPECT_FALSE(fs::exists(profile));

    // The broken table is still in place, so this also requires the missing font to be named in
    // spite of that other error.
    fs::remove(assets / "fonts" / "Dosis-ExtraBold.otf");
    app::GameApp again;
    const auto missing = Start(again, assets);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("Dosis-ExtraBold.otf is missing"), std::string::npos) << *missing;
}

TEST_F(Launch, TheRemoteDefaultsAreCheckedAtStart) {
    const fs::path assets = root / "assets";
    fs::copy(app::GameApp::DefaultAssets(), assets, fs::copy_options::recursive);
    const fs::path settings = assets / "settings" / "services.toml";
    std::stringstream original;
    original << std::ifstream(settings).rdbuf();
    struct Case {
        std::string from, to, named;
    };
    // The three cases remove an entry, put a zero in its first field, and shorten a ten-digit
    // value to eight digits. Each error must name the entry concerned.
    const Case cases[] = {
        {"Balance = \"10|0|20|40\"", "", "remote.Balance"},
        {"Balance = \"10|0|20|40\"", "Balance = \"0|0|20|40\"", "remote.Balance"},
        {"BonusVipDay = \"9060150515\"", "BonusVipDay = \"90601505\"", "remote.BonusVipDay"}};
    for (const Case& c : cases) {
        // Every case begins from the untouched text, so each start sees a single change.
        std::string text = original.str();
        const size_t at = text.find(c.from);
        // If the shipped settings no longer hold this text, the test stops here with the text it
        // looked for, instead of replacing at an invalid position.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        // The temporary stream closes at the end of the statement, which puts the text on disk
        // before the game reads it.
        std::ofstream(settings) << text;
        app::GameApp game;
        const auto error = Start(game, assets);
        ASSERT_TRUE(error) << c.to;
        EXPECT_NE(error->find(c.named), std::string::npos) << *error;
    }
}

TEST_F(Launch, ASecondCopyOnTheSameProfileIsTurnedAway) {
    // The first game has to stay alive through the second start, since it is the one occupying the
    // profile.
    app::GameApp first;
    ASSERT_FALSE(Start(first));
    app::GameApp second;
    const auto error = Start(second);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("another copy of Bedside"), std::string::npos) << *error;
}

TEST_F(Launch, AProfileFolderThatCannotBeMadeOrWrittenIsSaidSo) {
    // A file where the folder should be stops even root.
    std::ofstream(root / "taken") << "x";
    // The parent of this path is a regular file, so no folder can be created below it.
    profile = root / "taken" / "profile";
    app::GameApp game;
    const auto error = Start(game);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("cannot create the profile folder"), std::string::npos) << *error;

    if (geteuid() == 0) return;  // root writes into read-only folders
    profile = root / "locked";
    fs::create_directories(profile);
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    chmod(profile.c_str(), 0500);
    app::GameApp again;
    const auto unwritable = Start(again);
    // Write permission comes back before the assertions, because a failing ASSERT leaves the test
    // at once and TearDown still has to empty the folder.
    chmod(profile.c_str(), 0700);
    ASSERT_TRUE(unwritable);
    EXPECT_NE(unwritable->find("cannot write"), std::string::npos) << *unwritable;
}

TEST_F(Launch, ADamagedProfileIsMovedAsideAndTheLastGoodCopyIsUsed) {
    {
        // The first run stores 120 and quits. Its block ends before the next start, so the two
        // games do not hold the profile together.
        app::GameApp game;
        ASSERT_FALSE(Start(game));
        game.World().Prefs().SetInt("Player_money", 120);
        game.World().Prefs().Save();
        game.Frame(1.0 / 60);
        game.Quit();
    }
    {
        app::GameApp game;  // this start keeps the good copy
        ASSERT_FALSE(Start(game));
        EXPECT_EQ(game.World().Prefs().GetInt("Player_money"), 120);
        game.Quit();
    }
    {
        // Truncating replaces the whole database with 4096 bytes of x, so the 120 read below
        // cannot come from this file.
        std::ofstream damage(profile / "profile.db", std::ios::binary | std::ios::trunc);
        damage << std::string(4096, 'x');
    }
    app::GameApp game;
    ASSERT_FALSE(Start(game));
    EXPECT_EQ(game.World().Prefs().GetInt("Player_money"), 120);
    // The name carries a further ending after "damaged-", so the folder is searched by prefix.
    bool movedAside = false;
    for (const auto& entry : fs::directory_iterator(profile))
        movedAside |= entry.path().filename().string().starts_with("profile.db.damaged-");
    EXPECT_TRUE(movedAside);
}

TEST(Prefs, AFailedSaveIsNeverTakenForASuccessAndIsTriedAgain) {
    char pattern[] = "/tmp/bedside-prefs-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    {
        engine::PrefsStore store;
        ASSERT_TRUE(store.Open(folder).ok);
        store.SetInt("coins", 5);
        store.SimulateWriteFailure(true);
        EXPECT_FALSE(store.Flush());
        // The failed flush must leave the request standing; otherwise nothing would prompt another
        // try and the coins would be lost.
        EXPECT_TRUE(store.SaveRequested());
        store.SimulateWriteFailure(false);
        EXPECT_TRUE(store.Flush());
        store.SetString("coins_text", "five");
        EXPECT_TRUE(store.Flush());
    }
    // A second store, opened after the first is destroyed, reads what reached the disk and not
    // values held in memory.
    engine::PrefsStore reopened;
    ASSERT_TRUE(reopened.Open(folder).ok);
    EXPECT_EQ(reopened.GetInt("coins"), 5);
    EXPECT_EQ(reopened.GetInt("coins_text", -1), -1) << "an entry of another type reads as missing";
    // The same rule the other way round: coins holds a number, so asking for a string gives the
    // fallback.
    EXPECT_EQ(reopened.GetString("coins", "none"), "none");
    fs::remove_all(folder);
}

}  // namespace

namespace {

TEST(LaunchWindow, WithNoDisplayTheGameSaysSoInsteadOfRunningUnseen) {
    char pattern[] = "/tmp/bedside-window-XXXXXX";
    const fs::path profile = mkdtemp(pattern);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // what SDL falls back on without a display
    app::GameApp game;
    // Unlike the fixture's Start, this leaves headless and draw at their defaults, since the test
    // is about a start that wants a window.
    app::LaunchConfig config;
    config.options.profile = (profile / "p").string();
    const auto error = game.Start(std::move(config));
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no display"), std::string::npos) << *error;
    // The refusal has to come before the profile folder is created.
    EXPECT_FALSE(fs::exists(profile / "p"));
    fs::remove_all(profile);
}

}  // namespace

namespace {

TEST(Quit, AFailedLastSaveIsSaidAndNotTakenForASuccess) {
    char pattern[] = "/tmp/bedside-quit-XXXXXX";
    const fs::path folder = mkdtemp(pattern);
    std::string said;
    {
        engine::World world;
        ASSERT_TRUE(world.Prefs().Open(folder).ok);
        world.Prefs().SetInt("Player_money", 7);
        world.Prefs().Save();
        world.Prefs().SimulateWriteFailure(true);
        // Only what Quit itself prints is captured; the text is kept outside the block so it can
        // be checked once the world is gone.
        testing::internal::CaptureStderr();
        world.Quit();
        said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(world.LostLastChanges());
        // Writing works again before the world and its store are destroyed.
        world.Prefs().SimulateWriteFailure(false);
    }
    EXPECT_NE(said.find("the last changes could not be saved"), std::string::npos) << said;
    fs::remove_all(folder);
}

}  // namespace
