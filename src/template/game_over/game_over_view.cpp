/*
 * Copies the scene's widgets and the timings into a popup helper once, in Awake, then forwards
 * showing, hiding and placing the top bar to it. Clicks leave as events, so the listeners decide
 * what a restart or a skip does.
 */
#include "template/game_over/game_over_view.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

void GameOverView::Describe(Zelmora::Inject::InjectMembers<GameOverView>& inject) {
    inject.Field(&GameOverView::resizeScreenHandler);
}

void GameOverView::Awake() {
    UIElement::Awake();
    // Must come before the resize subscription below, which goes through the injected handler.
    Zelmora::Inject::ZelInject::Inject(*this);
    _popup.background = background;
    _popup.popup = popup;
    _popup.top = top;
    _popup.mainButton = btnSkip;
    _popup.backgroundAlpha = 0.5f;
    _popup.popupDelay = 0.5f;
    _popup.hideDelay = 0.25f;
    _popup.buttons = {{btnRestart, [this] { EventRestart.Raise(); }},
                      {btnSkip, [this] { EventSkip.Raise(); }}};
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
    // Places the bar for the present height without waiting for a first resize.
    UpdateVisual();
}

void GameOverView::UpdateVisual() {
    _popup.PlaceTop(GetWidget()->height);
}

void GameOverView::SetLevelValue(int aValue) {
    _levelValue = aValue;
    lblLevel->SetText(fmt::format("level {}", aValue));
}

GameOverView& GameOverView::Show() {
    _popup.ShowView(*this);
    return *this;
}

GameOverView& GameOverView::Hide() {
    _popup.HideView(*this);
    return *this;
}

void GameOverView::ShowRestartButton(bool aValue) {
    // Each button fades on its own tween, so starting one fade does not replace the other's.
    FadeButton(*btnRestart, _tweenRestartAlpha, aValue);
}

void GameOverView::ShowSkipButton(bool aValue) {
    FadeButton(*btnSkip, _tweenSkipAlpha, aValue);
}

}  // namespace Kelvane
