#pragma once
// The screen of a lost level: the level on the top bar, a skip by rewarded advert and a restart that comes
// late.

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/popup_animation.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;
class UIButtonTrigger;

class GameOverView : public UIElement {
public:
    engine::Event<> EventRestart, EventSkip;
    // Set by the scene.
    engine::Ref<engine::widgets::Widget> top, popup;
    engine::Ref<engine::widgets::SpriteWidget> background;
    engine::Ref<engine::widgets::Label> lblLevel;
    engine::Ref<UIButtonTrigger> btnRestart, btnSkip;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<GameOverView>& inject);

    GameOverView& Show();
    GameOverView& Hide();
    /// Fades the button in, or out and then hides it.
    void ShowRestartButton(bool aValue);
    void ShowSkipButton(bool aValue);
    int LevelValue() const { return _levelValue; }
    /// Shown on the top bar as "level N".
    void SetLevelValue(int aValue);
    /// Lays the top bar at the top of the screen.
    void UpdateVisual();

private:
    void Awake() override;

    PopupAnimation _popup;
    engine::Tween _tweenSkipAlpha, _tweenRestartAlpha;
    int _levelValue = 0;
};

}  // namespace Kelvane
