/*
 * Builds the row of stars once in Awake, then plays the popup in and out on request. Star taps
 * change only the selection; the rate button raises EventRate with the count, and what follows is
 * left to the subscriber. Button handlers are attached in Show and removed in Hide, so taps count
 * only between the two. Callbacks that end an animation hold a reference to the view and test it,
 * since the view may be gone by then.
 */
#include "template/rate_us/rate_us_view.h"

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "template/core/object_factory.h"
#include "template/rate_us/star_button.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr int kStarCount = 5;
constexpr float kFade = 0.25f;
constexpr float kHideDelay = 0.1f;
constexpr float kSmileRiseSeconds = 1.5f;
constexpr glm::vec3 kSmileFrom{0, 90, 0};
constexpr glm::vec3 kSmileTo{0, 500, 0};
}  // namespace

void RateUsView::Describe(Zelmora::Inject::InjectMembers<RateUsView>& inject) {
    inject.Field(&RateUsView::resizeScreenHandler);
}

void RateUsView::Awake() {
    UIElement::Awake();
    // Has to come before the next line, which uses the injected resize handler.
    Zelmora::Inject::ZelInject::Inject(*this);
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
    // The event reports later resizes, so the first layout is done by hand.
    UpdateVisual();
    for (int i = 0; i < kStarCount; ++i) {
        auto* star = ObjectFactory::Create<StarButton>(starButtonPrefab, &container->GetObject());
        if (!star) continue;
        // Centres the row on the container. The halving is in whole numbers, 5 / 2 = 2, so the
        // offsets run from -2 to 2; with an interval of 86 the stars stand at -172, -86, 0, 86 and
        // 172.
        star->GetObject().SetLocalPosition({static_cast<float>(i - kStarCount / 2) * interval, 0, 0});
        // Zero-based from the left, which is what OnStarClick compares against.
        star->Index = i;
        _stars.emplace_back(star);
    }
    _popup.background = background;
    _popup.popup = popup;
    _popup.top = top;
    _popup.mainButton = btnRate;
    _popup.backgroundAlpha = 0.75f;
    _popup.popupDelay = 0.25f;
    _popup.hideDelay = kHideDelay;
}

float RateUsView::Height() {
    return GetWidget()->height;
}

void RateUsView::UpdateVisual() {
    glm::vec3 at = top->GetObject().LocalPosition();
    // Only the height is replaced; the bar keeps its x and z from the scene.
    at.y = TopBarRestY(Height(), top->height);
    top->GetObject().SetLocalPosition(at);
}

void RateUsView::AddHandlers() {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    btnRate->EventClick.Subscribe(this, &RateUsView::OnRateClick);
    btnMaybeLater->EventClick.Subscribe(this, &RateUsView::OnMaybeLaterClick);
    for (const auto& star : _stars) star->EventClick.Subscribe(this, &RateUsView::OnStarClick);
}

void RateUsView::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    btnRate->EventClick.Unsubscribe(this, &RateUsView::OnRateClick);
    btnMaybeLater->EventClick.Unsubscribe(this, &RateUsView::OnMaybeLaterClick);
    for (const auto& star : _stars) star->EventClick.Unsubscribe(this, &RateUsView::OnStarClick);
}

void RateUsView::OnStarClick(int aIndex) {
    // Selects up to the tapped star and clears those after it: a tap on index 2 selects 0, 1 and
    // 2, a rating of three, and deselects 3 and 4.
    for (const auto& star : _stars) star->SetActivity(star->Index <= aIndex);
}

void RateUsView::OnRateClick() {
    // May raise 0 when no star is selected; the subscriber decides what that means.
    EventRate.Raise(GetStarsAmount());
}

void RateUsView::OnMaybeLaterClick() {
    EventMaybeLater.Raise();
}

int RateUsView::GetStarsAmount() const {
    int selected = 0;
    for (const auto& star : _stars) selected += star->IsSelected ? 1 : 0;
    return selected;
}

void RateUsView::Reset() {
    for (const auto& star : _stars) star->SetActivity(false);
}

void RateUsView::Show() {
    AddHandlers();
    // The object is switched on before the animation starts, as Hide leaves it inactive.
    SetActive(true);
    _popup.Show(Height());
}

void RateUsView::Hide() {
    // Comes first, so that the buttons do not answer while the popup is animating out.
    RemoveHandlers();
    engine::Ref<RateUsView> self(this);
    _popup.Hide(Height(), [self] {
        // Deactivated only when the animation ends, or the popup would vanish without it.
        if (auto* view = self.Get()) view->SetActive(false);
    });
}

void RateUsView::ShowMaybeLaterButton(bool aVisible) {
    FadeButton(*btnMaybeLater, _tweenMaybeLater, aVisible);
}

void RateUsView::SpawnSmile(int aRating) {
    // A rating with no entry in the list shows no smiley. With six entries, 0 to 5 pass and 6 is
    // turned away.
    if (aRating < 0 || aRating >= static_cast<int>(ratingSmiles.size())) return;
    engine::widgets::SpriteWidget& smile = *sprSmile;
    smile.SetSpriteName(ratingSmiles[static_cast<size_t>(aRating)]);
    smile.GetObject().SetActive(true);
    // Each of the three tweens is stopped before its successor starts, so a smiley spawned again
    // does not have two of them pulling on it.
    _tweenSmileAlpha.Kill();
    _tweenSmileAlpha = UISpriteExtension::DoAlpha(smile, 0, 1, kFade).SetEase(Ease::OutBack);
    _tweenSmileScale.Kill();
    _tweenSmileScale =
        UISpriteExtension::DoScale(smile, glm::vec3(0), glm::vec3(1), kFade).SetEase(Ease::OutBack);
    _tweenSmilePosition.Kill();
    engine::Ref<RateUsView> self(this);
    // The rise waits for the pop-in: 0.25 s of fading and scaling, 1.5 s from height 90 to 500,
    // then 0.25 s of fading out, about 2 s in all.
    _tweenSmilePosition =
        UISpriteExtension::DoPosition(smile, kSmileFrom, kSmileTo, kSmileRiseSeconds)
            .SetEase(Ease::InSine)
            .SetDelay(kFade)
            .OnComplete([self] {
                RateUsView* view = self.Get();
                if (!view) return;
                // The fade-out reuses the fade-in's tween member, so a new SpawnSmile can stop
                // whichever one is running.
                view->_tweenSmileAlpha.Kill();
                view->_tweenSmileAlpha =
                    UISpriteExtension::DoAlpha(*view->sprSmile, 1, 0, kFade).SetEase(Ease::InSine);
            });
}

}  // namespace Kelvane
