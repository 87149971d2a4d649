// Every key the game stores, damaged in turn: set to -1, to 2147483647 and to rubbish, the game still starts
// on the level that reads it and plays, with no error escaping a callback. The keys are the game's own:
// every key that the levels' save-key lists name, every key in the store once each level has been walked
// and everything in it bought, the quests' keys, and the few that only adverts, the review and the
// slow-player segment write. Labelled long: each key is one start of the game.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <variant>

#include "engine/input/input.h"
#include "engine/prefs/prefs_store.h"
#include "hospital/economy/economic_fixer_for_slow_players.h"
#include "hospital/saves/save_keys.h"
#include "progression/quests/quest.h"
#include "progression/quests/quests_manager.h"
#include "services/review/in_app_review.h"
#include "support/level_walk.h"

namespace {

enum class Damage { MinusOne, Largest, Rubbish };

struct StoredKey {
    int level = 0;
    PlayerPrefsFormats format = PlayerPrefsFormats::Int;
};

PlayerPrefsFormats FormatOf(const engine::PrefsStore::Value& value) {
    if (std::holds_alternative<int64_t>(value)) return PlayerPrefsFormats::Int;
    if (std::holds_alternative<double>(value)) return PlayerPrefsFormats::Float;
    return PlayerPrefsFormats::String;
}

class StoredKeys : public testing_support::LevelWalkTest, public testing::WithParamInterface<Damage> {
protected:
    /// Every key with the first level that names or writes it.
    std::map<std::string, StoredKey> GatherKeys() {
        Start();
        Seconds(3);
        TouchPastTheLobby();
        std::map<std::string, StoredKey> keys;
        for (int index = 0; index < Manager().TotalLevels(); ++index) {
            EXPECT_TRUE(Load(index)) << index;
            for (SaveKeys* saveKeys : testing_support::AllInScenes<SaveKeys>(World(), true))
                for (const SaveKeyData& key : saveKeys->keys)
                    keys.emplace(key.key, StoredKey{index, key.format});
            BuyEverything();
            for (const auto& [key, value] : World().Prefs().Entries())
                keys.emplace(key, StoredKey{index, FormatOf(value)});
            if (QuestsManager* quests = QuestsManager::i())
                for (const auto& quest : quests->Quests())
                    for (const char* suffix : {"_progress", "_claimed"})
                        keys.emplace(quest->SaveKey() + suffix, StoredKey{index, PlayerPrefsFormats::Int});
        }
        // Written only once an advert was watched, the review offered or the slow-player segment chosen.
        for (const char* key :
             {InAppReviewTrigger::kOfferedKey, EconomicFixerForSlowPlayers::kSegmentKey, "WatchedIS",
              "af_Good_user", "af_watchedISGlobal", "af_watchedRVGlobal", "af_openedSectionsGlobal"})
            keys.emplace(key, StoredKey{0, PlayerPrefsFormats::Int});
        keys.emplace(EconomicFixerForSlowPlayers::kFirstDayKey, StoredKey{0, PlayerPrefsFormats::String});
        game.reset();
        EXPECT_TRUE(errors.empty()) << errors.front();
        return keys;
    }

    /// A fresh profile that starts on the level, with the one key damaged.
    void WriteProfile(const std::string& key, const StoredKey& stored, Damage damage) {
        for (const auto& entry : std::filesystem::directory_iterator(profile))
            std::filesystem::remove_all(entry);
        testing_support::WriteTutorialFinished(profile);
        engine::PrefsStore prefs;
        prefs.Open(profile);
        prefs.SetInt("levelIndex", stored.level);
        if (damage == Damage::Rubbish) {
            prefs.SetString(key, "\x01rubbish|{[#-,]}\xff");
        } else {
            const int64_t value = damage == Damage::MinusOne ? -1 : 2147483647;
            switch (stored.format) {
                case PlayerPrefsFormats::Int:
                    prefs.SetInt(key, value);
                    break;
                case PlayerPrefsFormats::Float:
                    prefs.SetFloat(key, static_cast<double>(value));
                    break;
                case PlayerPrefsFormats::String:
                    prefs.SetString(key, fmt::format("{}", value));
                    break;
            }
        }
        prefs.Flush();
    }

    /// Drags the stick upward for a second; how far the doctor went.
    float Walk() {
        engine::Object* doctor = Level().Find("Doctor");
        if (!doctor) return 0;
        const glm::vec3 from = doctor->Position();
        engine::Input& input = World().GetInput();
        const glm::vec2 at = input.ScreenSize() * glm::vec2(.5f, .3f);
        input.PointerDown(1, at);
        Seconds(.1);
        input.PointerMove(1, at + glm::vec2(0, input.ScreenSize().y * .1f));
        Seconds(1);
        input.PointerUp(1, at);
        return glm::distance(from, doctor->Position());
    }
};

TEST_P(StoredKeys, EachDamagedInTurnTheGameStartsAndPlays) {
    const std::map<std::string, StoredKey> keys = GatherKeys();
    ASSERT_GT(keys.size(), 50u);
    std::printf("stored keys: %zu\n", keys.size());
    for (const auto& [key, stored] : keys) {
        SCOPED_TRACE(fmt::format("{} (level {})", key, stored.level));
        errors.clear();
        WriteProfile(key, stored, GetParam());
        Start();
        Seconds(3);
        TouchPastTheLobby();
        // The tutorial's first stage shows its target before the stick moves him.
        float walked = 0;
        for (int tries = 0; tries < 6 && walked <= .5f; ++tries) walked = Walk();
        EXPECT_GT(walked, .5f) << "the doctor does not walk";
        EXPECT_TRUE(errors.empty()) << errors.front();
        game.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, StoredKeys,
                         testing::Values(Damage::MinusOne, Damage::Largest, Damage::Rubbish),
                         [](const testing::TestParamInfo<Damage>& info) {
                             return std::string(info.param == Damage::MinusOne  ? "MinusOne"
                                                : info.param == Damage::Largest ? "Largest"
                                                                                : "Rubbish");
                         });

}  // namespace
