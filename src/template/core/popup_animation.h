#pragma once
// The popups of the template interface (level complete, game over, rate us) come and go alike: the
// background dims, the popup grows in with a bounce after a delay and the top bar slides down from above
// the screen; hiding plays it back and hides the view when the top bar has left.

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/sprite_widget.h"

namespace Kelvane {

class UIButtonTrigger;
class UIElement;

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

    /// A button of the popup and what its click does while the popup is shown: it raises one of the
    /// view's events.
    struct Button {
        engine::Ref<UIButtonTrigger> trigger;
        std::function<void()> onClick;
    };
    std::vector<Button> buttons;

    /// The view's height: the top bar starts and ends just above it.
    void Show(float viewHeight);
    void Hide(float viewHeight, std::function<void()> onHidden);
    /// Listens to the buttons (once), shows the view and plays the popup in.
    void ShowView(UIElement& view);
    /// Stops listening to the buttons and plays the popup out; the view is hidden once it is gone.
    void HideView(UIElement& view);
    /// Lays the top bar where it rests in a view of that height.
    void PlaceTop(float viewHeight);

private:
    void KillAll();
    void AddHandlers(const engine::Tracked* owner);
    void RemoveHandlers();

    bool _isHasHandlers = false;
    std::vector<engine::SubscriptionId> _subscriptions;

    engine::Tween _tweenBgAlpha, _tweenPopupAlpha, _tweenPopupScale, _tweenTopAlpha, _tweenTopPosition;
};

}  // namespace Kelvane
