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
    Zelmora::Inject::ZelInject::Inject(*this);
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
    UpdateVisual();
    _popup.background = background;
    _popup.popup = popup;
    _popup.top = top;
    _popup.mainButton = btnSkip;
    _popup.backgroundAlpha = 0.5f;
    _popup.popupDelay = 0.5f;
    _popup.hideDelay = 0.25f;
}

float GameOverView::Height() {
    return GetWidget()->height;
}

void GameOverView::UpdateVisual() {
    glm::vec3 at = top->GetObject().LocalPosition();
    at.y = TopBarRestY(Height(), top->height);
    top->GetObject().SetLocalPosition(at);
}

void GameOverView::SetLevelValue(int aValue) {
    _levelValue = aValue;
    lblLevel->SetText(fmt::format("level {}", aValue));
}

void GameOverView::AddHandlers() {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    btnRestart->EventClick.Subscribe(this, &GameOverView::OnRestartClick);
    btnSkip->EventClick.Subscribe(this, &GameOverView::OnSkipClick);
}

void GameOverView::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    btnRestart->EventClick.Unsubscribe(this, &GameOverView::OnRestartClick);
    btnSkip->EventClick.Unsubscribe(this, &GameOverView::OnSkipClick);
}

void GameOverView::OnRestartClick() {
    EventRestart.Raise();
}

void GameOverView::OnSkipClick() {
    EventSkip.Raise();
}

GameOverView& GameOverView::Show() {
    AddHandlers();
    SetActive(true);
    _popup.Show(Height());
    return *this;
}

GameOverView& GameOverView::Hide() {
    RemoveHandlers();
    engine::Ref<GameOverView> self(this);
    _popup.Hide(Height(), [self] {
        if (auto* view = self.Get()) view->SetActive(false);
    });
    return *this;
}

void GameOverView::ShowRestartButton(bool aValue) {
    FadeButton(*btnRestart, _tweenRestartAlpha, aValue);
}

void GameOverView::ShowSkipButton(bool aValue) {
    FadeButton(*btnSkip, _tweenSkipAlpha, aValue);
}

}  // namespace Kelvane
