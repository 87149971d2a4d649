#pragma once
// The popups of the template interface (level complete, game over, rate us) come and go alike: the
// background dims, the popup grows in with a bounce after a delay and the top bar slides down from above
// the screen; hiding plays it back and hides the view when the top bar has left.

#include <functional>

#include "engine/animation/tween.h"
#include "engine/widgets/sprite_widget.h"

namespace Kelvane {

class UIButtonTrigger;

/// Where a view's top bar rests: its top 10 units above the view's.
float TopBarRestY(float viewHeight, float barHeight);
/// Where a view's bottom bar rests: its bottom 20 units above the view's.
float BottomBarRestY(float viewHeight, float barHeight);

/// Fades a popup's button in, made active first, or out, made inactive once gone; the tween is killed first.
void FadeButton(UIButtonTrigger& button, engine::Tween& tween, bool aVisible);

struct PopupAnimation {
    // Set by the view.
    engine::Ref<engine::widgets::SpriteWidget> background;
    engine::Ref<engine::widgets::Widget> popup;
    engine::Ref<engine::widgets::Widget> top;
    /// Reset to full alpha and shown on every showing.
    engine::Ref<UIButtonTrigger> mainButton;
    float backgroundAlpha = 0.75f;
    float popupDelay = 0.5f;
    float hideDelay = 0.25f;

    /// The view's height: the top bar starts and ends just above it.
    void Show(float viewHeight);
    void Hide(float viewHeight, std::function<void()> onHidden);

private:
    void KillAll();

    engine::Tween _tweenBgAlpha, _tweenPopupAlpha, _tweenPopupScale, _tweenTopAlpha, _tweenTopPosition;
};

}  // namespace Kelvane
