/*
 * Ties a template view to the toolkit widget on its own object and forwards alpha, active state
 * and anchoring to it. The widget is looked up once, by Awake or by whichever accessor is called
 * earlier. Both SetAnchor overloads read the cached widget directly, so one of those must have run
 * before them.
 */
#include "template/core/ui_element.h"

#include <cmath>

#include "engine/scene/object.h"

namespace Kelvane {

namespace {
/// Offsets in units are whole: halves go to the even neighbour.
int Units(float offset) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(offset));
}
}  // namespace

void UIElement::Awake() {
    Initialize();
}

void UIElement::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _widget = GetComponent<engine::widgets::Widget>();
}

engine::widgets::Widget* UIElement::GetWidget() {
    Initialize();
    return _widget.Get();
}

float UIElement::Alpha() {
    Initialize();
    return _widget->Alpha();
}

void UIElement::SetAlpha(float alpha) {
    Initialize();
    _widget->SetAlpha(alpha);
}

void UIElement::SetActive(bool active) {
    _active = active;
    GetObject().SetActive(active);
}

void UIElement::SetAnchor(engine::Object* aObject, float aLeft, float aTop, float aRight, float aBottom) {
    // The widget takes its edges as left, bottom, right, top, unlike this method's own order.
    _widget->SetAnchor(aObject, Units(aLeft), Units(aBottom), Units(aRight), Units(aTop));
}

void UIElement::SetAnchor(engine::Object* aObject, glm::vec2 aPosition, float aLeft, float aTop, float aRight,
                          float aBottom) {
    const glm::vec2 half = _widget->Size() * 0.5f;
    _widget->SetAnchor(aObject, aLeft, Units(aPosition.x - half.x), aBottom, Units(aPosition.y - half.y),
                       aRight, Units(aPosition.x + half.x), aTop, Units(aPosition.y + half.y));
}

}  // namespace Kelvane
