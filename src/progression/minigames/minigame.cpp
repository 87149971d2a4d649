/*
 * Takes a minigame through its phases, Idle, Intro, Playing, Outro and back to Idle, and lends it
 * the camera meanwhile. StartGame saves the camera's pose and clipping, switches off the rig and
 * the doctor's movement, and flies to the viewpoint; StopGame flies back, and OnOutroComplete
 * restores what was taken. Derived games override the phase methods and call the base versions.
 * Flights report through callbacks that check the phase, so a late arrival cannot move the game
 * on.
 */
#include "progression/minigames/minigame.h"

#include <glm/geometric.hpp>

#include "engine/animation/tweens.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "hospital/cash/cash_generator.h"
#include "hospital/config/costs_config.h"
#include "hospital/config/game_names_and_indexes_data.h"
#include "hospital/player/camera_motion.h"
#include "hospital/player/player_movement.h"
#include "services/analytics/resource_events_manager.h"
#include "services/analytics/stats_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "ui/overlays/in_game_bonuses_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/overlays/minigame_overlays.h"
#include "ui/screens/tkgui.h"

using engine::Ref;

namespace {
Torvik::UI::TKGUI* Screens() {
    return Torvik::UI::TKGUI::i();
}
}  // namespace

PlayerMovement* Minigame::Movement() const {
    return _playerMovement.Get();
}

CameraMotion* Minigame::Rig() const {
    return _cameraMotion.Get();
}

void Minigame::Awake() {
    if (LevelLinkHub* hub = LevelLinkHub::i()) {
        // Both modules are looked up before OnWake, so a derived game can use them there; the
        // reward is looked up after it.
        _playerMovement = hub->GetModule<PlayerMovement>();
        _cameraMotion = hub->GetModule<CameraMotion>();
    }
    OnWake();
    LoadFromConfigs();
}

void Minigame::OnDestroy() {
    // Zero means that no close handler is held, which is so for a game without the shared UI and
    // for one that has been stopped.
    if (_closeSubscription == 0) return;
    if (Torvik::UI::TKGUI* screens = Screens()) {
        MinigamesOverlay* overlay = nullptr;
        if (screens->Get(overlay)) overlay->onClose.Unsubscribe(_closeSubscription);
    }
}

void Minigame::LoadFromConfigs() {
    LevelLinkHub* hub = LevelLinkHub::i();
    // The reward is found in two steps: the sector's number gives its key, and the key gives the
    // row in the level's costs. If either is missing, _reward keeps its value.
    const auto names = hub ? hub->GetParameters<GameNamesAndIndexesData>() : nullptr;
    if (!names) return;
    for (const auto& sector : names->sectors)
        if (sector.value == sectorId) {
            if (const int* reward = FindRow(LevelCosts().miniGamesReward, sector.key)) _reward = *reward;
            return;
        }
}

void Minigame::StartGame() {
    // A game can start only from Idle. A second start during a game would save the viewpoint as
    // the camera's home and the lowered near clip as the original.
    if (_phase != Phase::Idle) return;
    Torvik::UI::TKGUI* screens = Screens();
    if (screens) screens->HideAll();
    if (showMinigameUI && screens)
        _closeSubscription = screens->Get<MinigamesOverlay>().onClose.Subscribe(this, [this] { StopGame(); });
    // Set before PlayIntro, which may call back at once when there is nowhere to fly; the callback
    // goes on only if it finds the Intro phase.
    _phase = Phase::Intro;
    _gameStarted = true;
    _giveReward = false;
    SetObjects(objectsOnGameStartState);
    // The camera the rig drives, asked for now: the rig finds it once the level has started.
    if (CameraMotion* rig = Rig())
        if (engine::Camera* camera = rig->Camera()) {
            _cameraContainer = &camera->GetObject();
            // The game's camera sees the level from far off and clips what is near; a viewpoint is close.
            _cameraNearClip = camera->nearClip;
            camera->nearClip = std::min(camera->nearClip, kNearClip);
            // Up close, the people between the camera and the spot, and those about it, are out of the
            // picture: a passer-by would fill it, and the doctor stands at its edge.
            _cameraClearDistance = camera->clearDistance;
            camera->clearDistance = ClearDistance();
        }
    // The pose is read before the flight begins, as it is where the outro returns the camera.
    if (engine::Object* camera = _cameraContainer.Get()) {
        _cameraStartPosition = camera->Position();
        _cameraStartRotation = camera->Rotation();
    }
    // The rig is switched off for the whole game so that it does not drive the camera against the
    // flight.
    if (CameraMotion* rig = Rig()) rig->SetEnabled(false);
    if (PlayerMovement* movement = Movement()) movement->SetEnabled(false);
    onGameStart.Raise();
    Ref<Minigame> self(this);
    PlayIntro([self] {
        // A game stopped during its intro never arrives at its play.
        if (self && self->_phase == Phase::Intro) self->OnIntroComplete();
    });
}

void Minigame::PlayIntro(Callback callback) {
    // A negative index turns into a huge unsigned number, so the one size check rejects it along
    // with indexes past the end.
    const size_t index = static_cast<size_t>(startCamPointIndex);
    engine::Object* point = index < cameraPoints.size() ? cameraPoints[index].Get() : nullptr;
    if (!point) {
        // With no viewpoint the intro ends at once and the game is played from the current camera
        // position.
        if (callback) callback();
        return;
    }
    FlyCamera(point->Position(), point->Rotation(), std::move(callback));
}

float Minigame::ClearDistance() const {
    const size_t index = static_cast<size_t>(startCamPointIndex);
    const engine::Object* point = index < cameraPoints.size() ? cameraPoints[index].Get() : nullptr;
    // The cleared range reaches from the viewpoint to the game's own object and kClearBeyondSpot
    // past it; without a viewpoint it is 0.
    return point ? glm::distance(point->Position(), GetObject().Position()) + kClearBeyondSpot : 0;
}

void Minigame::OnIntroComplete() {
    _phase = Phase::Playing;
    SetObjects(objectsOnIntroCompleteState);
    Torvik::UI::TKGUI* screens = Screens();
    if (showMinigameUI && screens) screens->ShowUI<MinigamesOverlay>();
    if (tutorialType != TutorialType::None && screens)
        screens->ShowUI<ActionTutorOverlay>().ShowTutor(tutorialType);
    onIntroComplete.Raise();
}

void Minigame::StopGame() {
    // Stopping works during the intro as well as in play; a repeated call during the outro does
    // nothing, so the flight back is not restarted.
    if (_phase != Phase::Intro && _phase != Phase::Playing) return;
    Torvik::UI::TKGUI* screens = Screens();
    if (_closeSubscription != 0 && screens) {
        screens->Get<MinigamesOverlay>().onClose.Unsubscribe(_closeSubscription);
        _closeSubscription = 0;
    }
    // The phase changes before the flight, both to turn away an intro callback still to come and
    // to let the outro's own callback through.
    _phase = Phase::Outro;
    _gameStarted = false;
    SetObjects(objectsOnGameStopState);
    ShowPlayScreens();
    onGameStop.Raise();
    Ref<Minigame> self(this);
    PlayOutro([self] {
        if (self && self->_phase == Phase::Outro) self->OnOutroComplete();
    });
}

void Minigame::ShowPlayScreens() {
    Torvik::UI::TKGUI* screens = Screens();
    if (!screens) return;
    screens->HideAll();
    screens->ShowUI<InGameScreen>();
    screens->ShowUI<InGameBonusesOverlay>();
}

void Minigame::PlayOutro(Callback callback) {
    FlyCamera(_cameraStartPosition, _cameraStartRotation, std::move(callback));
}

void Minigame::OnOutroComplete() {
    // Idle is set first, so a listener of onOutroComplete can start the game again straight away.
    _phase = Phase::Idle;
    SetObjects(objectsOnOutroCompleteState);
    // StartGame clears this flag, so a game that is stopped without earning its reward pays and
    // reports nothing.
    if (_giveReward) {
        if (CashGenerator* cash = cashGenerator.Get()) cash->GenerateCash(_reward);
        ResourceEventsManager::RewardOnMiniGame(_reward);
        Kelvane::StatsWrapper::Track(Kelvane::TrackId::PlayMiniGame,
                                     Kelvane::StatsWrapper::Pairs{{"sector", std::to_string(sectorId)},
                                                                  {"game", std::to_string(minigameId)}});
    }
    if (CameraMotion* rig = Rig()) {
        if (engine::Camera* camera = rig->Camera()) {
            // These undo the changes StartGame made for the close view, before the rig takes the
            // camera over again.
            camera->nearClip = _cameraNearClip;
            camera->clearDistance = _cameraClearDistance;
        }
        rig->SetEnabled(true);
    }
    if (PlayerMovement* movement = Movement()) movement->SetEnabled(true);
    // Routines are stopped before the event is raised, so that ones started by a listener are left
    // running.
    StopAllRoutines();
    onOutroComplete.Raise();
}

void Minigame::FlyCamera(glm::vec3 position, glm::quat rotation, Callback callback) {
    engine::Object* camera = _cameraContainer.Get();
    if (!camera) {
        // Calling back even without a camera keeps the phases moving; otherwise the game would
        // stay in its intro or outro.
        if (callback) callback();
        return;
    }
    // A flight replaces the one under way: a game stopped mid-intro flies straight back.
    engine::tweens::Kill(*camera);
    engine::tweens::LocalRotate(*camera, rotation, cameraAnimationDuration);
    // Both tweens last equally long, and only the move carries the callback, so an arrival is
    // reported once.
    engine::tweens::Move(*camera, position, cameraAnimationDuration).OnComplete(std::move(callback));
}

void Minigame::SetObjects(bool active) {
    if (engine::Object* objects = minigameObjects.Get()) objects->SetActive(active);
}
