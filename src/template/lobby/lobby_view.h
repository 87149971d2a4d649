#pragma once
// The start screen of every level: the level's number on a bar at the top, a settings button on a bar at
// the bottom; both slide in from beyond the edges as the screen fades in.

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "framework/inject/inject_members.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;
class UIButtonTrigger;

class LobbyView : public UIElement {
public:
    engine::Event<> EventSettings;
    // Set by the scene.
    engine::Ref<engine::widgets::Widget> top, bottom;
    engine::Ref<engine::widgets::Label> lblLevel;
    engine::Ref<UIButtonTrigger> btnSettings;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<LobbyView>& inject);

    LobbyView& Show();
    LobbyView& Hide();
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int aLevel);
    /// Lays the bars at the edges of the screen.
    void UpdateVisual(glm::vec2 aSize, float aScale);

private:
    void Awake() override;
    void AddHandlers();
    void RemoveHandlers();
    void OnSettingsClick();
    float Height();

    int _currentLevel = 0;
    engine::Tween _tweenTop, _tweenBottom, _tweenAlpha;
    bool _isHasHandlers = false;
};

}  // namespace Kelvane
