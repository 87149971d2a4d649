/*
 * Sets up and lays out the HUD and switches between play and breaks. Awake injects the resize
 * handler, hides the pieces that must not show at the start and places the edge bars, which
 * UpdateVisual does again after each resize. Show and Hide switch the whole object, while
 * ShowGameUI and HideGameUI leave it active and change only the alpha of its layers.
 */
#include "template/in_game/in_game_view.h"

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "template/core/popup_animation.h"
#include "template/core/screen_links.h"
#include "template/in_game/level_progress.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

namespace {
// An empty slot or one without a panel is passed over, so a scene may leave these panels out.
void HidePanel(const engine::Ref<engine::Object>& slot) {
    if (IHudPanel* panel = Link<IHudPanel>(slot)) panel->Hide();
}
void PlaceY(engine::widgets::Widget& bar, float y) {
    glm::vec3 at = bar.GetObject().LocalPosition();
    at.y = y;
    bar.GetObject().SetLocalPosition(at);
}
}  // namespace

void InGameView::Describe(Zelmora::Inject::InjectMembers<InGameView>& inject) {
    inject.Field(&InGameView::resizeScreenHandler);
}

void InGameView::Awake() {
    UIElement::Awake();
    // Must come before the resize handler is used below, as the injection is what fills it.
    Zelmora::Inject::ZelInject::Inject(*this);
    if (engine::Object* cash = cashBar.Get()) cash->SetActive(false);
    levelProgress->SetActive(false);
    for (const auto* slot :
         {&assistanceMenu, &idlePointsMenu, &vipCaseMenu, &rewardButton, &upgradesShopMenu, &skinShopMenu})
        HidePanel(*slot);
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
    // The first layout is made directly, without waiting for a resize.
    UpdateVisual();
}

float InGameView::Height() {
    return GetWidget()->height;
}

void InGameView::UpdateVisual() {
    const float h = Height();
    PlaceY(*top, TopBarRestY(h, top->height));
    PlaceY(*bottom, BottomBarRestY(h, bottom->height));
}

InGameView& InGameView::Show() {
    SetActive(true);
    HidePanel(assistanceMenu);
    return *this;
}

InGameView& InGameView::Hide() {
    SetActive(false);
    return *this;
}

InGameView& InGameView::ShowGameUI() {
    // The edge bars stay out of sight in play.
    top->SetAlpha(0);
    bottom->SetAlpha(0);
    content->SetAlpha(1);
    darkBackground->SetAlpha(0);
    return *this;
}

InGameView& InGameView::HideGameUI() {
    top->SetAlpha(0);
    bottom->SetAlpha(0);
    content->SetAlpha(0);
    // An earlier fade is stopped so that two tweens do not drive the same alpha; the new one
    // starts from 0 whatever the layer shows now.
    _tweenAlpha.Kill();
    _tweenAlpha =
        UISpriteExtension::DoAlpha(*darkBackground, 0, 1, gameUIFadeTime).SetEase(engine::Ease::OutSine);
    return *this;
}

}  // namespace Kelvane
