// The remote game parameters, read from any texts, never fail and never leave a multiplier that is not a
// positive number. The game is started once; each input gives the remote keys their texts, one a line, in
// the order below, and the bootstrapper applies them as it does when the remote configuration arrives.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/game_app.h"
#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "fuzz_check.h"
#include "services/ads/ad_wrapper.h"
#include "services/remote/remote_config.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/parameters/remote_economy.h"
#include "support/headless_launch.h"
#include "support/scene_query.h"

namespace {

// The order is part of the input format: the first line goes to the first key and so on.
// Reordering or inserting keys changes what an already kept input means.
constexpr Kelvane::ConfigId kKeys[] = {Kelvane::ConfigId::ISTest,    Kelvane::ConfigId::AssisSeePP,
                                       Kelvane::ConfigId::BonusRS,   Kelvane::ConfigId::BonusVipDay,
                                       Kelvane::ConfigId::Balance,   Kelvane::ConfigId::DailyRewards,
                                       Kelvane::ConfigId::InterSetup};

// Set up once in LLVMFuzzerInitialize and shared by the inputs that follow. The bootstrapper is a
// plain pointer into the game's scenes, so it is usable only while the game lives.
std::unique_ptr<app::GameApp> game;
Kelvane::Game* bootstrapper = nullptr;

// The comparison with zero already rejects NaN, zero and negatives; isfinite is what rejects
// positive infinity.
void CheckMultiplier(float value, const char* name) {
    fuzz::Check(std::isfinite(value) && value > 0, std::string(name) + " is " + std::to_string(value));
}

}  // namespace

// libFuzzer calls this once, before the first input, so the costly start of the game is not
// repeated.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
    // array, not a pointer to a literal.
    char pattern[] = "/tmp/bedside-fuzz-XXXXXX";
    const std::filesystem::path profile = mkdtemp(pattern);
    // Both sinks are replaced before the game starts, so messages from its start-up already go to
    // the empty handlers.
    engine::Console::SetSink([](engine::ConsoleLevel, const std::string&, const engine::Tracked*) {});
    engine::ErrorLog::SetSink([](const std::string&) {});
    game = std::make_unique<app::GameApp>();
    // Start returns a text only when it fails, so entering this branch means there is no game to
    // fuzz.
    if (auto failed = game->Start(testing_support::HeadlessLaunch(profile))) {
        std::fprintf(stderr, "the game did not start: %s\n", failed->c_str());
        std::abort();
    }
    // No frame runs: the remote configuration stays unarrived, so the keys read the values given below.
    const auto found = testing_support::AllInScenes<Kelvane::Game>(game->World());
    // Checked before front(), which is undefined on an empty list.
    fuzz::Check(found.size() == 1, "one bootstrapper");
    bootstrapper = found.front();
    return 0;
}

// Example: the input "a", newline, newline, "b" gives the first key "a", the second an empty text,
// the third "b" and the other four empty texts. Each key is set on every input, so no text lingers
// from the previous one; anything after a seventh newline is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Kelvane::ConfigId key : kKeys) {
        // With no newline left, end is npos and substr takes the whole remainder.
        const size_t end = text.find('\n');
        Kelvane::RemoteConfig::SetDebugKey(std::string(engine::EnumName(key)),
                                           std::string(text.substr(0, end)));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // The count carries on from input to input, so only its growth during this one is compared.
    const int errorsBefore = engine::ErrorLog::Count();

    // Starts with two values because both gap[0] and gap[1] are read below.
    std::vector<int> gap{1, 20};
    Kelvane::RemoteConfig::GetConfigAsInt(Kelvane::ConfigId::InterSetup, '/', gap);
    Kelvane::AdWrapper::SetIsUseDelayBetweenInterstitials(gap[0] > 0);
    Kelvane::AdWrapper::SetDelayBetweenInterstitials(static_cast<float>(gap[1]));
    // The parameters are applied only after the loop has set all the keys; any earlier, they would
    // be read from the previous input's texts.
    bootstrapper->ApplyRemoteParameters();
    GameParametersHub::ApplyRemoteConfig();

    fuzz::Check(engine::ErrorLog::Count() == errorsBefore, "an error escaped a callback");
    const auto& values = GameParametersHub::Values();
    for (const char* name : {"RS", "VipDay"})
        if (const auto* bonus = GameParametersHub::GetIngameBonus(name))
            fuzz::Check(std::isfinite(bonus->delay) && std::isfinite(bonus->duration), name);
    // A bonus multiplier is judged only when its bonus is found; an input that yields no such
    // bonus passes without this check.
    if (GameParametersHub::GetIngameBonus("RS"))
        CheckMultiplier(values.ingameBonus_rollerSkatersSpeedMultiplier, "the roller-skates speed");
    if (GameParametersHub::GetIngameBonus("VipDay")) {
        CheckMultiplier(values.ingameBonus_vipDay_speedMultiplier, "the VIP day speed");
        CheckMultiplier(values.ingameBonus_vipDay_pickupSpeedMultiplier, "the VIP day pickup speed");
        CheckMultiplier(values.ingameBonus_vipDay_patientsSpeedMultiplier, "the VIP day patient speed");
    }
    const RemoteEconomy& economy = RemoteEconomy::Current();
    CheckMultiplier(economy.costMultiplier, "the cost multiplier");
    // The segment multipliers are optional and are checked only when present, whereas the cost
    // multiplier is checked on every input.
    if (economy.segments) {
        CheckMultiplier(economy.segments->segment1, "segment 1");
        CheckMultiplier(economy.segments->segment2, "segment 2");
    }
    return 0;
}
