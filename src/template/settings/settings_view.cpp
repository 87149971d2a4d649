/*
 * Passes the presses of its buttons and toggles on as events of its own and drives the popup
 * animation. Awake has to run before Show, because it hands the scene's widgets and the timings to
 * the animation. Show subscribes to the controls and Hide unsubscribes from them, so presses are
 * forwarded only between the two.
 */
#include "template/settings/settings_view.h"

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "template/settings/settings_toggle.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

void SettingsView::Describe(Zelmora::Inject::InjectMembers<SettingsView>& inject) {
    inject.Field(&SettingsView::resizeScreenHandler);
}

void SettingsView::Awake() {
    UIElement::Awake();
    Zelmora::Inject::ZelInject::Inject(*this);
    // Injection comes first, as it fills in the handler used here. The bar's place depends on the
    // widget's height, so each resize computes it again.
    resizeScreenHandler->EventResized.Subscribe(this, [this](glm::vec2, float) { UpdateVisual(); });
    UpdateVisual();
    _popup.background = background;
    _popup.popup = popup;
    _popup.top = top;
    _popup.mainButton = btnClose;
    _popup.backgroundAlpha = 0.75f;
    _popup.popupDelay = 0.25f;
    _popup.hideDelay = 0.1f;
}

float SettingsView::Height() {
    return GetWidget()->height;
}

void SettingsView::UpdateVisual() {
    glm::vec3 at = top->GetObject().LocalPosition();
    // Only the height is computed; x and z keep what the scene gave them.
    at.y = TopBarRestY(Height(), top->height);
    top->GetObject().SetLocalPosition(at);
}

void SettingsView::SetVersion(const std::string& aValue) {
    lblVersion->SetText(aValue);
}

void SettingsView::AddHandlers() {
    // Without this guard a second Show would overwrite the ids, and the first subscriptions could
    // no longer be removed by them.
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    _closeId = btnClose->EventClick.Subscribe(this, [this] { EventClose.Raise(); });
    _rateUsId = btnRateUs->EventClick.Subscribe(this, [this] { EventRateUs.Raise(); });
    _soundsId =
        toggleSounds->EventChange.Subscribe(this, [this](SettingsToggle& t) { EventToggleSounds.Raise(t); });
    _vibroId =
        toggleVibro->EventChange.Subscribe(this, [this](SettingsToggle& t) { EventToggleVibro.Raise(t); });
}

void SettingsView::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    btnClose->EventClick.Unsubscribe(_closeId);
    btnRateUs->EventClick.Unsubscribe(_rateUsId);
    toggleSounds->EventChange.Unsubscribe(_soundsId);
    toggleVibro->EventChange.Unsubscribe(_vibroId);
}

SettingsView& SettingsView::Show() {
    AddHandlers();
    SetActive(true);
    _popup.Show(Height());
    return *this;
}

SettingsView& SettingsView::Hide() {
    // The handlers go before the animation starts, so a press on the departing popup raises
    // nothing.
    RemoveHandlers();
    // The object stays active until the animation calls back, and the view may be destroyed by
    // then, so the callback tests the reference.
    engine::Ref<SettingsView> self(this);
    _popup.Hide(Height(), [self] {
        if (auto* view = self.Get()) view->SetActive(false);
    });
    return *this;
}

}  // namespace Kelvane
