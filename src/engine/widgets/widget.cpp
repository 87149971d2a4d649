/*
 * Works out where a widget sits, how big it is and how opaque it ends up. Anchors are resolved in
 * the space of the widget's parent and written back as size and local position, so matrices read
 * afterwards already include them. UpdateAnchors therefore has to run on parents before children,
 * and before ScreenMatrix, which uses the transforms as they stand.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/widgets/ui_root.h"

namespace engine::widgets {

// The walk doesn't stop at the first root it meets, so with nested roots the outermost one defines
// the space. With none, the result is in world space.
glm::mat4 RootSpaceMatrix(const Object& object) {
    const Object* rootObject = nullptr;
    for (const Object* o = &object; o; o = o->Parent())
        if (o->GetComponent<UiRoot>()) rootObject = o;
    if (!rootObject) return object.LocalToWorld();
    return rootObject->WorldToLocal() * object.LocalToWorld();
}

void Widget::SetAlpha(float alpha) {
    color.a = std::clamp(alpha, 0.f, 1.f);
}

float Widget::FinalAlpha() const {
    float alpha = Alpha();
    // Starts at the parent, so other widgets on this same object don't fade it. Alphas of 0.5 here
    // and 0.5 above give 0.25, or 0.5 if the upper widget is disabled.
    for (const Object* o = GetObject().Parent(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (const auto* w = ComponentCast<Widget>(c.get()); w && w->Enabled()) alpha *= w->Alpha();
    return alpha;
}

void Widget::SetSize(glm::vec2 size) {
    width = std::max(0.f, size.x);
    height = std::max(0.f, size.y);
}

Rect Widget::LocalRect() const {
    const glm::vec2 size = Size();
    return {-pivot * size, size};
}

void Widget::SetAnchor(Object* target, int left, int bottom, int right, int top) {
    SetAnchor(target, 0, left, 0, bottom, 1, right, 1, top);
}

void Widget::SetAnchor(Object* target, float relativeLeft, int left, float relativeBottom, int bottom,
                       float relativeRight, int right, float relativeTop, int top) {
    leftAnchor = {target, relativeLeft, left};
    bottomAnchor = {target, relativeBottom, bottom};
    rightAnchor = {target, relativeRight, right};
    topAnchor = {target, relativeTop, top};
    // A null target leaves the widget unanchored, and this call then changes nothing.
    UpdateAnchors();
}

void Widget::ClearAnchors() {
    leftAnchor = bottomAnchor = rightAnchor = topAnchor = {};
}

bool Widget::IsAnchored() const {
    return leftAnchor.target || bottomAnchor.target || rightAnchor.target || topAnchor.target;
}

UiRoot* Widget::Root() const {
    UiRoot* root = nullptr;
    for (const Object* o = &GetObject(); o; o = o->Parent())
        if (auto* r = o->GetComponent<UiRoot>()) root = r;
    return root;
}

Rect Widget::TargetRect(const Object& target) const {
    Rect own;
    if (const auto* root = target.GetComponent<UiRoot>()) {
        const glm::vec2 size = root->Size();
        own = {-size * 0.5f, size};
    } else if (const auto* widget = target.GetComponent<Widget>()) {
        own = widget->LocalRect();
    }
    // The target's rectangle, seen from this widget's parent.
    const Object* parent = GetObject().Parent();
    const glm::mat4 toParent = (parent ? parent->WorldToLocal() : glm::mat4(1)) * target.LocalToWorld();
    const glm::vec2 a = glm::vec2(toParent * glm::vec4(own.min, 0, 1));
    const glm::vec2 b = glm::vec2(toParent * glm::vec4(own.Max(), 0, 1));
    // A negative scale can swap the two corners; min and abs keep the size from going negative.
    return {glm::min(a, b), glm::abs(b - a)};
}

void Widget::UpdateAnchors() {
    if (!IsAnchored()) return;
    const glm::vec3 at = GetObject().LocalPosition();
    const Rect current{glm::vec2(at) - pivot * Size(), Size()};
    auto edge = [&](const Anchor& anchor, int axis, bool high) {
        // An edge without a target stays where it is, so a widget can follow on one side only. For
        // a target spanning -100 to 100, relative 1 and absolute -10 put the edge at 90.
        if (!anchor.target) return high ? current.Max()[axis] : current.min[axis];
        const Rect t = TargetRect(*anchor.target);
        return t.min[axis] + t.size[axis] * anchor.relative + static_cast<float>(anchor.absolute);
    };
    const float left = edge(leftAnchor, 0, false), right = edge(rightAnchor, 0, true);
    const float bottom = edge(bottomAnchor, 1, false), top = edge(topAnchor, 1, true);
    // Crossed edges collapse to size 0. The position written is the pivot's: left 10, right 110
    // and pivot 0.5 give width 100 and x 60.
    width = std::max(0.f, right - left);
    height = std::max(0.f, top - bottom);
    const glm::vec3 placed(left + pivot.x * width, bottom + pivot.y * height, at.z);
    if (placed != at) GetObject().SetLocalPosition(placed);
}

glm::mat4 Widget::ScreenMatrix() const {
    const UiRoot* root = Root();
    // Without a root, world units count as pixels and nothing is shifted.
    const float ppu = root ? root->PixelsPerUnit() : 1.f;
    const glm::vec2 half = root ? root->Size() * ppu * 0.5f : glm::vec2(0);
    glm::mat4 rootToScreen(1);
    rootToScreen[0][0] = rootToScreen[1][1] = ppu;
    rootToScreen[3] = glm::vec4(half, 0, 1);
    return rootToScreen * RootSpaceMatrix(GetObject());
}

glm::vec2 Widget::ScreenPosition() const {
    return glm::vec2(ScreenMatrix() * glm::vec4(0, 0, 0, 1));
}

}  // namespace engine::widgets
