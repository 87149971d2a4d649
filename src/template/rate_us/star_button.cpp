/*
 * Passes a tap on its trigger on as its own index, and animates the filled star when its selection
 * changes. A tap does not select the star by itself: the owner hears EventClick and calls
 * SetActivity on each star of the row.
 */
#include "template/rate_us/star_button.h"

#include "engine/scene/object.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

namespace {
constexpr float kPopSeconds = 0.25f;
}  // namespace

void StarButton::Awake() {
    UIElement::Awake();
    // The trigger is looked for on the star's own object; without one the star still draws but
    // reports no taps.
    _trigger = GetComponent<UIButtonTrigger>();
    // The subscription ends with the star.
    if (UIButtonTrigger* trigger = _trigger.Get())
        trigger->EventClick.Subscribe(this, [this] { EventClick.Raise(Index); });
}

void StarButton::SetActivity(bool aActivity) {
    engine::widgets::SpriteWidget& star = *sprStar;
    if (aActivity) {
        star.GetObject().SetActive(true);
        // A star that stays selected does not pop again. Going from three stars to five animates
        // just the last two.
        if (!IsSelected) {
            _tweenAlpha.Kill();
            _tweenAlpha = UIWidgetExtension::DoAlpha(star, 0, 1, kPopSeconds).SetEase(engine::Ease::OutBack);
            _tweenScale.Kill();
            _tweenScale = UIWidgetExtension::DoScale(star, glm::vec3(0), glm::vec3(1), kPopSeconds)
                              .SetEase(engine::Ease::OutBack);
        }
    } else if (IsSelected) {
        _tweenAlpha.Kill();
        _tweenAlpha = UIWidgetExtension::DoAlpha(star, 1, 0, kPopSeconds).SetEase(engine::Ease::OutBack);
        _tweenScale.Kill();
        // The filled star is switched off once it has shrunk, and the reference covers its being
        // destroyed before then.
        engine::Ref<engine::Object> object(&star.GetObject());
        _tweenScale = UIWidgetExtension::DoScale(star, glm::vec3(1), glm::vec3(0), kPopSeconds)
                          .SetEase(engine::Ease::OutBack)
                          .OnComplete([object] {
                              if (auto* o = object.Get()) o->SetActive(false);
                          });
    }
    // Written last, because both branches above compare the request with the previous state.
    IsSelected = aActivity;
}

}  // namespace Kelvane
