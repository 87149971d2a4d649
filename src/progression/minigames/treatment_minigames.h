#pragma once
// The two treatment minigames, each over a patient whose face shows fear, hurt or joy. Seams: press and hold
// the wound until the thread is drawn in, then tap to pull the seam tight. Syringe: steer the syringe with
// the stick until its needle points at the injection spot and hold it there until the piston is down. A won
// game pays the room's minigame reward when the camera is back. Either can be abandoned and played again.

#include <string>

#include "engine/physics/collider.h"
#include "progression/minigames/minigame.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine
class PhysicsButton;

enum class EmotionType { Happy = 0, Fear = 1, Hurt = 2, None = 3 };

/// The three faces of a minigame's patient, one shown at a time.
struct Emotions {
    engine::Ref<engine::Object> happy, fear, hurt;
    void Set(EmotionType emotion) const;
};

class SeamsMinigame : public Minigame {
public:
    // Set by the scene.
    /// The press target on the wound.
    engine::Ref<PhysicsButton> physicsButton;
    /// The seam's stitches, which close as the seam is pulled.
    engine::Ref<engine::Object> seamAnimator;
    engine::Ref<engine::CanvasGroup> seamCanvasGroup;
    float showSeamFadeDuration = 2;
    float seamAnimationDuration = 2;
    /// Seconds of pressing that draw the thread in.
    float threadsAppearanceDuration = 2;
    /// The two halves of the thread, filled as it is drawn in.
    engine::Ref<engine::Image> threadSprite1, threadSprite2;
    Emotions emotions;

    SeamsMinigame();
    void SetEmotion(EmotionType emotion) { emotions.Set(emotion); }
    void StopGame() override;
    /// A tap landed on the seam; once the thread is in, it pulls the seam tight.
    void PlayerTapOnRightPlace() { _playerTapOnRightPlace = true; }
    /// The wound's press target: a finger lands, or lifts.
    void OnPointerDown() { PlayerTapOnRightPlace(); }
    void OnPointerUp() { _playerTapOnRightPlace = false; }
    bool SeamShowed() const { return _seamShowed; }
    /// How far the thread is drawn in, 0 to 1.
    float ThreadProgress() const { return _threadProgress; }

protected:
    void OnWake() override;
    void PlayIntro(Callback callback) override;
    void OnIntroComplete() override;

private:
    engine::Routine SeamRoutine();
    void ShowSeam();
    void ResetThreads();
    void SetThreads(float fill);

    bool _seamShowed = false;
    bool _playerTapOnRightPlace = false;
    float _threadProgress = 0;
    glm::vec3 _seamScale{1};
};

/// The syringe: it tilts toward the centre of its field, and tests along its needle for the injection spot.
class SyringeObject : public engine::Behaviour {
public:
    static constexpr double kInjectionSeconds = .2;

    // Set by the scene.
    engine::Ref<engine::Object> root, piston, visualRoot, injectionPos, pistonUpPoint, pistonDownPoint,
        raycastOrigin;
    std::string targetTag = "MinigameTarget";
    /// Found each frame: the needle points at the spot.
    bool syringeInRightPlace = false;
    engine::LayerMask layerMask = engine::kAllLayers;

    void ResetPiston();
    /// 0 is up, 1 all the way down.
    void SetPistonValue(float value);
    /// The needle goes in (true) or comes out.
    void DoInjection(bool state);

private:
    void Update() override;
};

class SyringeMinigame : public Minigame {
public:
    // Set by the scene.
    engine::Ref<SyringeObject> syringeObject;
    engine::Ref<engine::Object> syringeStartPoint;
    /// Injection progress per second on target: 10 s in all.
    float progressSpeed = .1f;
    /// From the stick's drag (pixels) to the syringe's movement.
    float syringeMovingSpeed = 1;
    float maxRotationAngle = 45;
    float rotationMultiplier = 1;
    /// The share of the remaining way covered each frame.
    float syringeMovingSharpness = .1f;
    /// The syringe's field in its parent's x and y.
    engine::Ref<engine::Object> bottomLeft, topRight;
    engine::Ref<engine::Object> centralPoint;
    Emotions emotions;

    SyringeMinigame();
    void SetEmotion(EmotionType emotion) { emotions.Set(emotion); }
    void StartGame() override;
    void StopGame() override;
    float GameProgress() const { return _gameProgress; }
    bool GameComplete() const { return _gameComplete; }

    void ResetSyringe();
    /// Moves the syringe's aim by a drag and the syringe part of the way there.
    void MoveSyringe(glm::vec2 delta);
    /// The tilt toward the centre, largest near it; none exactly at it.
    void CalculateSyringeRotation();

protected:
    void OnIntroComplete() override;
    void OnOutroComplete() override;

private:
    engine::Routine SyringeRoutine();
    glm::vec2 DragDelta() const;

    float _gameProgress = 0;
    bool _gameComplete = false;
    glm::quat _syringeRotation{1, 0, 0, 0};
    glm::vec3 _syringeTargetPosition{0};
    bool _syringeDown = false;
};
