#pragma once
// The frame of every minigame played at a spot of a room: it stops the doctor and the camera, flies the
// camera to the game's viewpoint, swaps the screens, shows a gesture hint, and at the end flies back, pays
// the room's reward in cash piles when the game was won, reports the play and gives the control back. The
// kinds fill in the game between the intro and the outro and stop themselves when won or lost; the minigame
// overlay's close stops them too. A game runs from its start to the end of its outro: it cannot start again
// before that.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

class CameraMotion;
class CashGenerator;
class PlayerMovement;

/// The gesture hint shown when the game begins.
enum class TutorialType { PressAndHold = 0, DragToMove = 1, Tap = 2, None = 3 };

class Minigame : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    /// The camera's near clip while a game has it.
    static constexpr float kNearClip = .5f;
    /// How far beyond the spot the camera's view is kept clear of people while a game has it.
    static constexpr float kClearBeyondSpot = 2;
    enum class Phase { Idle, Intro, Playing, Outro };

    // Set by the scene.
    engine::Ref<CashGenerator> cashGenerator;
    TutorialType tutorialType = TutorialType::PressAndHold;
    std::string tutorText = "Drag to move";
    /// Show the minigame overlay with its close button during the game.
    bool showMinigameUI = true;
    /// The room's sector index; its reward is that room's.
    int sectorId = 0;
    /// Reported with the play.
    int minigameId = 0;
    /// The game's own objects, switched on and off at the four moments below.
    engine::Ref<engine::Object> minigameObjects;
    bool objectsOnGameStartState = false;
    bool objectsOnIntroCompleteState = true;
    bool objectsOnGameStopState = true;
    bool objectsOnOutroCompleteState = false;
    std::vector<engine::Ref<engine::Object>> cameraPoints;
    int startCamPointIndex = 0;
    float cameraAnimationDuration = 1;
    engine::Event<> onGameStart, onIntroComplete, onGameStop, onOutroComplete;

    /// Nothing unless idle: a game that runs, or is still flying back, cannot start again.
    virtual void StartGame();
    /// Nothing unless the game runs (intro or play).
    virtual void StopGame();

    bool GameStarted() const { return _gameStarted; }
    Phase CurrentPhase() const { return _phase; }
    /// Cash piles paid for a win.
    int Reward() const { return _reward; }

protected:
    /// Runs when the object wakes, after the frame has found its level's modules.
    virtual void OnWake() {}
    virtual void LoadFromConfigs();
    virtual void PlayIntro(Callback callback);
    virtual void PlayOutro(Callback callback);
    virtual void OnIntroComplete();
    virtual void OnOutroComplete();

    /// Flies the camera to a pose; the callback runs on arrival.
    void FlyCamera(glm::vec3 position, glm::quat rotation, Callback callback);
    PlayerMovement* Movement() const;
    CameraMotion* Rig() const;

    int _reward = 10;
    bool _gameStarted = false;
    /// Set by a kind when the game was won; read at the end of the outro.
    bool _giveReward = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void SetObjects(bool active);
    void ShowPlayScreens();
    /// The clear view from the first viewpoint: out to the spot and a little beyond.
    float ClearDistance() const;

    Phase _phase = Phase::Idle;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<CameraMotion> _cameraMotion;
    engine::Ref<engine::Object> _cameraContainer;
    glm::vec3 _cameraStartPosition{0};
    glm::quat _cameraStartRotation{1, 0, 0, 0};
    float _cameraNearClip = 0;
    float _cameraClearDistance = 0;
    engine::SubscriptionId _closeSubscription = 0;
};
