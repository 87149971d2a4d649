#pragma once
// The small screens the shell and the hospital show during play. They display what others push into them and
// forward two button presses; none of them decides a rule.

#include <string>

#include "engine/animation/tween.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Text;
class Button;
class Joystick;
}  // namespace engine

/// The spinner shown while a level loads.
class LoadingOverlay : public Torvik::UI::UIController {
public:
    engine::Ref<engine::Object> _loadingImageRectTransform;
    engine::Tween s;

protected:
    void OnStartShow() override;
    void OnEndHide() override;
};

/// Shown before the first touch.
class LobbyOverlay : public Torvik::UI::UIController {};

/// The in-game HUD: money, keys, tickets, the quest badge and the drop button.
class InGameScreen : public Torvik::UI::UIController {
public:
    engine::Ref<engine::Button> _dropButton;
    engine::Ref<engine::Text> _cashText, _keysText, _ticketsText;
    engine::Ref<engine::Text> questsCount;
    engine::Ref<engine::Object> questsCountContainer;

    void SetCash(int cash);
    void SetKeys(int keys);
    void SetTickets(int count);
    void SetDropButtonVisible(bool visible);
    /// 0 hides the badge; any other count shows it.
    void SetQuestsCount(int count);
    /// Empties the doctor's hands, when the level has a carry inventory.
    void DropButtonHandler();
    /// Switches the level's chunk renderers on and off (a debug button).
    void ChunksTestButtonHandler();

private:
    void Awake() override;
};

/// Holds the on-screen stick; a forced stop releases it so that the player halts.
class JoystickOverlay : public Torvik::UI::UIController {
public:
    engine::Ref<engine::Joystick> joystick;

private:
    void Start() override;
    void OnDestroy() override;
    void ForceStop();
};

/// The toast: it rises for 1.5 s and hides; a toast while one shows only changes the text.
class NotifyOverlay : public Torvik::UI::UIController {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Object> _window;

    NotifyOverlay& SetText(const std::string& text);
    /// Shows the toast with that text, when the screens are up.
    static void Toast(const std::string& text);

protected:
    void OnStartShow() override;
};

/// An empty screen kept for the scene's layout.
class ScenePlaceholderOverlay : public Torvik::UI::UIController {};

/// A plain behaviour with nothing of its own.
class LoadingScreenFaker : public engine::Behaviour {};
