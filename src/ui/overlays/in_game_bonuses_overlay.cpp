#include "ui/overlays/in_game_bonuses_overlay.h"

#include <glm/common.hpp>

#include "engine/animation/tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"

void UniversalIGBonus::Awake() {
    RememberStart();
}

void UniversalIGBonus::RememberStart() {
    // A button that starts hidden wakes only in its first showing, after that showing has read the place.
    if (_startKnown) return;
    _startKnown = true;
    if (auto* rect = GetObject().GetComponent<engine::RectTransform>())
        _startPosition = rect->AnchoredPosition();
}

void UniversalIGBonus::Show(bool withAd) {
    RememberStart();
    engine::Object& self = GetObject();
    engine::tweens::Kill(*this);
    auto* rect = self.GetComponent<engine::RectTransform>();
    if (rect) rect->SetAnchoredPosition(_startPosition);
    self.SetActive(true);
    if (_adIcon) _adIcon->SetActive(withAd);
    _isActivated = true;
    if (!rect) return;
    // The slide runs on a fraction of the way, so that the elastic ease may swing past the edge and back.
    engine::Ref<engine::RectTransform> target(rect);
    const glm::vec2 from = _startPosition, to{0, _startPosition.y};
    auto progress = std::make_shared<float>(0.f);
    engine::tweens::Float(
        *this, [progress] { return *progress; },
        [progress, target, from, to](const float& t) {
            *progress = t;
            if (target) target->SetAnchoredPosition(from + (to - from) * t);
        },
        1.f, kSlideSeconds)
        .SetEase(engine::Ease::OutElastic, kSlideOvershoot);
}

void UniversalIGBonus::Hide() {
    engine::tweens::Kill(*this);
    GetObject().SetActive(false);
    _isActivated = false;
}

void UniversalIGBonus::OnPressed() {
    onPressed.Raise(_adIcon && _adIcon->ActiveSelf());
}

void UniversalIGBonus::SetIcon(const std::string& glyph) {
    if (_icon) _icon->SetText(glyph);
}

UniversalIGBonus* InGameBonusesOverlay::GetUIBonus(const std::string& name) const {
    for (const engine::Ref<UniversalIGBonus>& bonus : _bonuses)
        if (bonus && bonus->bonusName == name) return bonus.Get();
    return nullptr;
}
