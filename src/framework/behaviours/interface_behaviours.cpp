/*
 * Plays one tween of an anchored position forwards or backwards; the public calls differ only in
 * direction, delay and whether completion is announced.
 */
#include "framework/behaviours/interface_behaviours.h"

#include "engine/animation/tweens.h"
#include "engine/canvas/rect_transform.h"

void UIMoving::OnEnable() {
    if (onEnable) Play();
}

void UIMoving::Play() {
    Slide(startPosition, moveTo, true, true);
}
void UIMoving::PlayBackwards(bool withDelay) {
    Slide(moveTo, startPosition, withDelay, true);
}
void UIMoving::PlayBackwardsSilent(bool withDelay) {
    Slide(moveTo, startPosition, withDelay, false);
}

void UIMoving::Slide(glm::vec2 from, glm::vec2 to, bool withDelay, bool notify) {
    engine::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    engine::tweens::Kill(*rect);
    engine::tweens::Kill(rect->GetObject());
    // Set at once, so the element waits out the delay at the starting point rather than where a
    // stopped slide left it.
    rect->SetAnchoredPosition(from);
    engine::Ref<engine::RectTransform> r(rect);
    engine::Ref<UIMoving> self(this);
    engine::Tween tween = engine::tweens::Manager().To<glm::vec2>(
        rect, [r] { return r->AnchoredPosition(); }, [r](const glm::vec2& p) { r->SetAnchoredPosition(p); },
        to, duration);
    tween.SetEase(ease).SetDelay(withDelay ? delay : 0);
    if (notify)
        tween.OnComplete([self] {
            // The behaviour may be gone by the time the tween ends.
            if (self) self->onComplete.Raise();
        });
}
