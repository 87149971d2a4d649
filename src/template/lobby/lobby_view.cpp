/*
 * Lays out and animates two bars around a vertical axis whose zero is the middle of the screen.
 * UpdateVisual puts the bars at rest at once, while Show and Hide move them with tweens to or from
 * points just outside the edges. All three measure from the view's own widget height. The settings
 * click is passed on through EventSettings only between Show and Hide.
 */
#include "template/lobby/lobby_view.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "template/core/popup_animation.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
// Shared by the slides and the fade, so in Hide the bars have finished leaving when the end of the
// fade deactivates the view.
constexpr float kSlideSeconds = 0.5f;

// Replaces only the height; x and z stay as the widget has them now.
glm::vec3 AtY(const engine::widgets::Widget& widget, float y) {
    glm::vec3 at = widget.GetObject().LocalPosition();
    at.y = y;
    return at;
}
}  // namespace

void LobbyView::Describe(Zelmora::Inject::InjectMembers<LobbyView>& inject) {
    inject.Field(&LobbyView::resizeScreenHandler);
}

void LobbyView::Awake() {
    UIElement::Awake();
    // Injection has to precede the next line, which already uses resizeScreenHandler.
    Zelmora::Inject::ZelInject::Inject(*this);
    resizeScreenHandler->OnResizeEvent(this,
                                       [this](glm::vec2 size, float scale) { UpdateVisual(size, scale); });
    UpdateVisual({resizeScreenHandler->Width(), resizeScreenHandler->Height()}, resizeScreenHandler->Scale());
}

float LobbyView::Height() {
    return GetWidget()->height;
}

// Both arguments are ignored: the layout depends on the widget's height and the bars' own heights.
void LobbyView::UpdateVisual(glm::vec2, float) {
    const float h = Height();
    top->GetObject().SetLocalPosition(AtY(*top, TopBarRestY(h, top->height)));
    bottom->GetObject().SetLocalPosition(AtY(*bottom, BottomBarRestY(h, bottom->height)));
}

void LobbyView::SetCurrentLevel(int aLevel) {
    _currentLevel = aLevel;
    lblLevel->SetText(fmt::format("Level {}", aLevel));
}

void LobbyView::AddHandlers() {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    btnSettings->EventClick.Subscribe(this, &LobbyView::OnSettingsClick);
}

void LobbyView::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    btnSettings->EventClick.Unsubscribe(this, &LobbyView::OnSettingsClick);
}

void LobbyView::OnSettingsClick() {
    EventSettings.Raise();
}

LobbyView& LobbyView::Show() {
    AddHandlers();
    SetActive(true);
    const float h = Height();
    // Start point of the bottom bar: with h = 1920 and a bar 200 high, y is -960 - 100 = -1060, so
    // a bar centred on its position just touches the lower edge from outside. The top bar mirrors
    // this at +1060.
    _tweenBottom.Kill();
    _tweenBottom =
        UIWidgetExtension::DoPosition(*bottom, AtY(*bottom, -h / 2 - bottom->height / 2),
                                      AtY(*bottom, BottomBarRestY(h, bottom->height)), kSlideSeconds)
            .SetEase(Ease::OutCubic);
    _tweenTop.Kill();
    _tweenTop = UIWidgetExtension::DoPosition(*top, AtY(*top, h / 2 + top->height / 2),
                                              AtY(*top, TopBarRestY(h, top->height)), kSlideSeconds)
                    .SetEase(Ease::OutCubic);
    // A fade-out from an earlier Hide may still be running, and its completion would deactivate
    // the view that is now being shown.
    _tweenAlpha.Kill();
    _tweenAlpha = UIWidgetExtension::DoAlpha(*GetWidget(), 0, 1, kSlideSeconds).SetEase(Ease::OutSine);
    return *this;
}

LobbyView& LobbyView::Hide() {
    // Clicks stop counting at once, though the bars stay visible for the length of the slide.
    RemoveHandlers();
    const float h = Height();
    _tweenBottom.Kill();
    _tweenBottom =
        UIWidgetExtension::DoPosition(*bottom, AtY(*bottom, -h / 2 - bottom->height / 2), kSlideSeconds)
            .SetEase(Ease::OutCubic);
    _tweenTop.Kill();
    _tweenTop = UIWidgetExtension::DoPosition(*top, AtY(*top, h / 2 + top->height / 2), kSlideSeconds)
                    .SetEase(Ease::OutCubic);
    _tweenAlpha.Kill();
    // The callback runs half a second later, when the view may be gone, so it goes through a Ref
    // and checks it. Deactivating here directly would cut the animation off.
    engine::Ref<LobbyView> self(this);
    _tweenAlpha =
        UIWidgetExtension::DoAlpha(*GetWidget(), 0, kSlideSeconds).SetEase(Ease::OutCubic).OnComplete([self] {
            if (LobbyView* view = self.Get()) view->SetActive(false);
        });
    return *this;
}

}  // namespace Kelvane
