#pragma once
// The screens and widgets of the template interface that the level flow drives but that are made elsewhere:
// the leaderboard, the transition and game-over screens, the HUD's cash and restart bars, the debriefing
// needle, the older hospital panels and booster buttons of the HUD, and the runner's health. The flow knows
// them only by these operations; each is implemented by the class of that name and found in the menu
// scenario or on the view's objects.

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "template/core/menu.h"

namespace Kelvane {

/// The leaderboard popup (LeadboardController): it moves the player's place by a random step of the range,
/// then runs the next step once.
class ILeadboardScreen {
public:
    virtual ~ILeadboardScreen() = default;
    virtual ILeadboardScreen& SetRange(int aFrom, int aTo) = 0;
    virtual ILeadboardScreen& OnNext(std::function<void()> aCallback) = 0;
    virtual void Show() = 0;
};

/// The full-screen fade that covers every level load (TransitionController).
class ITransitionScreen {
public:
    virtual ~ITransitionScreen() = default;
    virtual ITransitionScreen& Show(float aDelay) = 0;
    virtual void Hide() = 0;
    /// Runs once, when the screen is fully in.
    virtual ITransitionScreen& OnShowComplete(std::function<void()> aCallback) = 0;
};

/// The screen of a lost level (GameOverController).
class IGameOverScreen {
public:
    virtual ~IGameOverScreen() = default;
    virtual void Show() = 0;
};

/// The HUD's cash counter (CashBar).
class ICashBar {
public:
    virtual ~ICashBar() = default;
    /// The value it counts towards.
    virtual float Value() const = 0;
    /// Shows the value at once.
    virtual void SetValue(int aValue) = 0;
    virtual void Show(bool aVisible) = 0;
};

/// The HUD's restart bar (ButtonsBar).
class IButtonsBar {
public:
    virtual ~IButtonsBar() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Raised by its restart button.
    virtual engine::Event<>& RestartEvent() = 0;
};

/// The debriefing's swinging multiplier needle (RollerEnlarger).
class IRollerEnlarger {
public:
    virtual ~IRollerEnlarger() = default;
    virtual void Animate(bool aValue) = 0;
    virtual void Reset() = 0;
    virtual bool IsAnimate() const = 0;
    /// The multiplier of the band the needle points at.
    virtual float GetFactor() const = 0;
    virtual void SetValue(const std::string& aValue) = 0;
};

/// An older hospital panel or button of the HUD, hidden when the HUD wakes.
class IHudPanel {
public:
    virtual ~IHudPanel() = default;
    virtual void Hide() = 0;
};

/// A booster button of the HUD (InGameBonusController), known by its booster's name.
class IBoosterButton {
public:
    virtual ~IBoosterButton() = default;
    virtual const std::string& BonusName() const = 0;
};

/// The runner of a runner level (Kelvane::PlayerMovement): its health, 0 to 100.
class IRunnerHealth {
public:
    virtual ~IRunnerHealth() = default;
    virtual float Health() const = 0;
    virtual void SetHealth(float aHealth) = 0;
};

/// The T on a view's slot object, or null when the slot or the T is missing.
template <class T>
T* Link(const engine::Ref<engine::Object>& slot) {
    engine::Object* object = slot.Get();
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace Kelvane
