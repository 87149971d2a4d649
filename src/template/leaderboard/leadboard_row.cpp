/*
 * Switches, positions and decorates a single row; LeadboardList decides which place it shows and
 * when, and uses the same class for the player's riding row.
 */
#include "template/leaderboard/leadboard_row.h"

#include "engine/scene/object.h"
#include "template/widgets/tween_extensions.h"

namespace Kelvane {

namespace {
constexpr float kFadeSeconds = 0.25f;
}  // namespace

void LeadboardRow::Awake() {
    UIElement::Awake();
    // A row made for the pool waits hidden until it is used.
    SetIsUsed(false);
}

void LeadboardRow::SetIsUsed(bool aValue) {
    _isActive = aValue;
    GetObject().SetActive(aValue);
}

float LeadboardRow::Height() {
    return GetWidget()->height;
}

void LeadboardRow::SetScroll(float aY) {
    glm::vec3 at = GetObject().LocalPosition();
    // Position and scroll cancel out for the place scrolled to: index 11 with rows of 140 has
    // Position 1400, and a scroll of -1400 puts it at 0.
    at.y = Position + aY;
    GetObject().SetLocalPosition(at);
}

void LeadboardRow::HideIndicators() {
    for (auto* sprite : {sprUp.Get(), sprDown.Get()})
        if (sprite) sprite->GetObject().SetActive(false);
}

void LeadboardRow::ShowIndicator(engine::widgets::SpriteWidget* aSprite, engine::Tween& aTween, bool aValue) {
    if (!aSprite) return;
    // Ends the arrow's earlier fade, so that two tweens never drive the same alpha.
    aTween.Kill();
    if (aValue) {
        aSprite->GetObject().SetActive(true);
        aTween = UISpriteExtension::DoAlpha(*aSprite, 1, kFadeSeconds).SetEase(engine::Ease::OutSine);
        return;
    }
    // The object has to stay active until the fade is over, and the reference lets the callback
    // find out whether it still exists.
    engine::Ref<engine::Object> object(&aSprite->GetObject());
    aTween = UISpriteExtension::DoAlpha(*aSprite, 0, kFadeSeconds)
                 .SetEase(engine::Ease::OutSine)
                 .OnComplete([object] {
                     if (auto* o = object.Get()) o->SetActive(false);
                 });
}

void LeadboardRow::ShowUpIndicator(bool aValue) {
    ShowIndicator(sprUp.Get(), _tweenUp, aValue);
}

void LeadboardRow::ShowDownIndicator(bool aValue) {
    ShowIndicator(sprDown.Get(), _tweenDown, aValue);
}

}  // namespace Kelvane
