#pragma once
// The screens over a minigame: the overlay with the button that abandons it, and the gesture hints (press and
// hold, drag, tap) that show how it is played. Both let touches through to the game.

#include <vector>

#include "engine/core/event.h"
#include "progression/minigames/minigame.h"
#include "ui/screens/ui_controller.h"

class MinigamesOverlay : public Torvik::UI::UIController {
public:
    /// The player abandons the game.
    engine::Event<> onClose;

    /// Wired to the close button.
    void Close() { onClose.Raise(); }
};

/// One gesture hint: a hand that shows its gesture over and over while it is shown. This one taps: a quick
/// press and lift.
class UniversalActionTutor : public engine::Behaviour {
public:
    // Set by the scene.
    TutorialType tutorialType = TutorialType::Tap;
    bool animateOnEnable = true;
    /// What moves: the hand.
    engine::Ref<engine::Object> hand;

    virtual void StartAnimation();
    virtual void StopAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The hand back where it rests, with nothing moving it; null without a hand.
    engine::Object* RestingHand();
    glm::vec3 HandStart() const { return _handStart; }

private:
    glm::vec3 _handStart{0};
    bool _startKnown = false;
};

/// The hand presses down and stays down a while before it lifts.
class PressAndHoldActionTutor : public UniversalActionTutor {
public:
    PressAndHoldActionTutor() { tutorialType = TutorialType::PressAndHold; }
    void StartAnimation() override;
};

/// The hand slides from side to side, as a finger on the stick would.
class DragToMoveActionTutor : public UniversalActionTutor {
public:
    DragToMoveActionTutor() { tutorialType = TutorialType::DragToMove; }
    void StartAnimation() override;
};

class ActionTutorOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    std::vector<engine::Ref<UniversalActionTutor>> tutors;

    /// Shows the hints of that gesture; with none of that gesture the overlay hides itself.
    void ShowTutor(TutorialType type);
    void HideTutors();

protected:
    void OnStartHide() override;

private:
    void Awake() override;
};
