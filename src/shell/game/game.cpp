/*
 * Takes the game from its first scene to the first touch. Configure fills the container and finds
 * the LevelManager that Start later needs. Start shows the loading overlay, loads the saved level
 * and applies the remote values known so far; UpdateConfigHandler applies them once more when the
 * remote configuration arrives. The loaded level leads to StartCallback, which swaps the loading
 * overlay for the lobby after a short delay and waits for the joystick's first touch to open the
 * game screen and raise onPlayStarted.
 */
#include "shell/game/game.h"

#include <fmt/format.h>

#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/ui_root.h"
#include "framework/core/zel_engine.h"
#include "framework/delayed/zel_delayed.h"
#include "framework/screen/resize_screen_handler.h"
#include "hospital/config/game_configs.h"
#include "hospital/economy/economic_manager.h"
#include "progression/shops/player_shops_manager.h"
#include "services/ads/ad_wrapper.h"
#include "services/analytics/stats_wrapper.h"
#include "services/remote/remote_config.h"
#include "shell/game/remote_parameters.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "shell/save/save_box_loader.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace Kelvane {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr float kLobbyDelay = 0.25f;
constexpr const char* kBonusTicketsKey = "BonusTickets";
}  // namespace

// Parts that the object or the scene does not supply are left unregistered; only the Game itself
// is registered unconditionally.
void Game::Configure(Zelmora::Inject::IInjectContainer& container) {
    _levelManager = GetComponent<LevelManager>();
    container.RegisterSingleton<Game>(*this);
    if (_levelManager) container.RegisterSingleton<LevelManager>(*_levelManager);
    if (auto* resize = GetComponent<ResizeScreenHandler>())
        container.RegisterSingleton<ResizeScreenHandler>(*resize);
    if (PlayerShopsManager* shops = playerShops.Get())
        container.RegisterSingleton<PlayerShopsManager>(*shops);
    if (GameConfigs* configs = gameConfigs.Get()) container.RegisterSingleton<GameConfigs>(*configs);
}

engine::widgets::UiRoot* Game::GetUiRoot() const {
    return _uiRoot.Get();
}
void Game::SetUiRoot(engine::widgets::UiRoot* root) {
    _uiRoot = root;
}

void Game::Start() {
    engine::World& world = engine::World::Current();
    GameParametersHub::SetBonusTickets(world.Prefs().GetInt(kBonusTicketsKey, 0));
    Z::SetVerbosity(verbosity);
    Z::SetStripHtmlTags(stripHtmlTags);
    Z::Verbose(fmt::format("Bedside {}", BEDSIDE_VERSION));
    world.SetTargetFrameRate(kTargetFrameRate);
    if (RemoteConfig* remote = RemoteConfig::Current())
        remote->EventConfigUpdate.Subscribe(this, &Game::UpdateConfigHandler);
    Torvik::UI::TKGUI::i()->ShowUI<LoadingOverlay>();

    SaveBox box = SaveBoxLoader::Load();
    // Requires that Configure has already run and found a LevelManager on this object.
    LevelManager& levels = *_levelManager;
    if (!levels.IsValidIndex(box.levelIndex)) {
        // A profile that names a level this build does not have starts over at the first one.
        Z::Warning(fmt::format("Saved level {} is not in the level list; starting level 0.", box.levelIndex),
                   "[Game]");
        box.levelIndex = 0;
        // Written back at once, so that the next start reads a valid index too.
        SaveBoxLoader::Write(box);
    }
    engine::Ref<Game> self(this);
    // Registered before LoadLevel, so that the end of the load cannot be missed. The Ref lets the
    // callback do nothing if this Game is gone by then.
    levels.OnLoaded([self] {
        if (self) self->StartCallback();
    });
    levels.LoadLevel(box.levelIndex);
    ApplyRemoteParameters();
    StatsWrapper::Track(TrackId::GameStarted);
}

void Game::ApplyRemoteParameters() {
    // Must come first: it fills the RemoteEconomy with the cost, segment and daily-reward values
    // that the next two calls hand on.
    ApplyRemoteParameterValues();
    EconomicManager::ApplyRemoteEconomy();
    if (GameConfigs* configs = gameConfigs.Get()) configs->ApplyRemoteDailyRewards();
}

void Game::UpdateConfigHandler() {
    // Unsubscribing first makes this a one-time handler.
    if (RemoteConfig* remote = RemoteConfig::Current())
        remote->EventConfigUpdate.Unsubscribe(this, &Game::UpdateConfigHandler);
    // These defaults stand for a delay that is switched on and lasts 20 seconds. A value of 0/45
    // switches it off and still sets the length to 45.
    std::vector<int> gap{1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', gap);
    AdWrapper::SetIsUseDelayBetweenInterstitials(gap[0] > 0);
    AdWrapper::SetDelayBetweenInterstitials(static_cast<float>(gap[1]));
    ApplyRemoteParameters();
    Z::Verbose(fmt::format("IsUseDelay: {}, Delay: {} sec.",
                           AdWrapper::IsUseDelayBetweenInterstitials() ? "True" : "False",
                           AdWrapper::DelayBetweenInterstitials()),
               "[InterstitialSettings]");
    GameParametersHub::ApplyRemoteConfig();
}

void Game::Update() {
    Zelmora::Core::ZelEngine::Execute();
}

void Game::FixedUpdate() {
    Zelmora::Core::ZelEngine::ExecuteFixed();
}

void Game::StartCallback() {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    ui->Get<LoadingOverlay>().Hide();
    // Outlives nothing of the level: it finds the screens again when it runs.
    engine::Ref<Game> self(this);
    Zelmora::Core::ZelDelayed::Call(kLobbyDelay, [self] {
        Torvik::UI::TKGUI* manager = Torvik::UI::TKGUI::i();
        if (!manager) return;
        manager->ShowUI<LobbyOverlay>();
        Z::Verbose(fmt::format("Lobby up {:.2f} s after the first frame.",
                               engine::World::Current().GetTime().realtimeSinceStartup),
                   "[Game]");
        JoystickOverlay& overlay = manager->Get<JoystickOverlay>();
        // Without a joystick no touch is awaited here, so the lobby stays up and onPlayStarted is
        // not raised from this path.
        if (!overlay.joystick) return;
        overlay.joystick->onTouchOneTime.SubscribeOnce(nullptr, [self] {
            Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
            if (!screens) return;
            screens->HideUI<LobbyOverlay>();
            screens->ShowUI<InGameScreen>();
            // The screens are switched even if the Game is gone or play has already started; only
            // the event depends on both.
            if (!self || self->_playStarted) return;
            // Set before raising, so that a listener asking PlayStarted gets true.
            self->_playStarted = true;
            self->onPlayStarted.Raise();
        });
    });
}

}  // namespace Kelvane
