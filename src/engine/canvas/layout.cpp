/*
 * Measures elements and places the children of layout groups. PreferredSizeOf and
 * LayoutGroup::PreferredSize call each other down the tree: a group asks for its children's
 * preferred sizes on the axes it controls, and a child may itself be a group. Arrange and
 * ContentSizeFitter::Apply use those measurements and write the results into RectTransform
 * anchors, size deltas and positions. Sizes are kept per canvas pass, so nested groups do not
 * measure the same subtree again.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

struct Child {
    RectTransform* rect;
    glm::vec2 size;
};

std::vector<Child> LaidOutChildren(Object& parent, bool controlWidth, bool controlHeight) {
    std::vector<Child> children;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = *parent.Child(i);
        // Inactive children, those without a RectTransform and those marked ignoreLayout take no
        // room and no spacing, and Arrange leaves them where they are.
        if (!child.ActiveInHierarchy()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto* element = child.GetComponent<LayoutElement>(); element && element->ignoreLayout) continue;
        const glm::vec2 own = rect->GetRect().size;
        glm::vec2 size = own;
        // Measuring can descend a whole subtree, so it is skipped when the group controls neither
        // axis.
        if (controlWidth || controlHeight) {
            const glm::vec2 preferred = PreferredSizeOf(*rect);
            if (controlWidth) size.x = preferred.x;
            if (controlHeight) size.y = preferred.y;
        }
        children.push_back({rect, size});
    }
    return children;
}

}  // namespace

glm::vec2 PreferredSizeOf(RectTransform& element) {
    const uint64_t pass = CanvasSystem::Get().Pass();
    // Pass 0 is never answered from the stored value, so such calls measure afresh.
    if (element._preferredPass == pass && pass != 0) return element._preferred;
    Object& object = element.GetObject();
    glm::vec2 size{-1, -1};
    // A group on the object decides alone; the graphics beside it are asked only when there is
    // none. Among several enabled graphics the largest width and the largest height win, each on
    // its own.
    if (auto* group = object.GetComponent<LayoutGroup>()) {
        size = group->PreferredSize();
    } else {
        for (const auto& component : object.Components())
            if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->Enabled()) {
                const glm::vec2 s = graphic->PreferredSize();
                size = glm::max(size, s);
            }
    }
    if (auto* element_ = object.GetComponent<LayoutElement>()) {
        if (element_->preferredWidth >= 0) size.x = element_->preferredWidth;
        if (element_->preferredHeight >= 0) size.y = element_->preferredHeight;
        // Minimums come after the preferred overrides, so a preferred width of 30 with a minimum
        // of 50 gives 50. A minimum also counts as an opinion: it lifts -1 to 50, and the
        // element's own width is then not consulted.
        if (element_->minWidth >= 0) size.x = std::max(size.x, element_->minWidth);
        if (element_->minHeight >= 0) size.y = std::max(size.y, element_->minHeight);
    }
    // An element with no opinion keeps the size it has.
    const glm::vec2 own = element.GetRect().size;
    if (size.x < 0) size.x = own.x;
    if (size.y < 0) size.y = own.y;
    element._preferred = size;
    element._preferredPass = pass;
    return size;
}

glm::vec2 LayoutGroup::PreferredSize() {
    const int along = _horizontal ? 0 : 1;
    const int across = 1 - along;
    const std::vector<Child> children = LaidOutChildren(GetObject(), controlChildWidth, controlChildHeight);
    glm::vec2 size{0};
    for (const Child& c : children) {
        size[along] += c.size[along];
        size[across] = std::max(size[across], c.size[across]);
    }
    // Spacing lies between children only: widths of 50 and 70 with spacing 10 make 130. An empty
    // group skips this and comes to its padding alone.
    if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::Arrange(const Rect& rect) {
    const int along = _horizontal ? 0 : 1;
    const int across = 1 - along;
    std::vector<Child> children = LaidOutChildren(GetObject(), controlChildWidth, controlChildHeight);
    if (children.empty()) return;
    const Rect inner{rect.min + glm::vec2(padding.left, padding.bottom),
                     rect.size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom)};
    const bool expandAlong = _horizontal ? expandChildWidth : expandChildHeight;
    const bool expandAcross = _horizontal ? expandChildHeight : expandChildWidth;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const Child& c : children) total += c.size[along];
    // Only spare room is shared, in equal parts, and children that overflow are not shrunk. With
    // 300 inside and a total of 130, two children gain 85 each, so 50 and 70 become 135 and 155.
    if (expandAlong && total < inner.size[along]) {
        const float extra = (inner.size[along] - total) / static_cast<float>(children.size());
        for (Child& c : children) c.size[along] += extra;
        total = inner.size[along];
    }
    if (expandAcross)
        for (Child& c : children) c.size[across] = inner.size[across];

    const glm::vec2 fraction = AnchorFraction(childAlignment);
    // Horizontal groups run left to right, vertical ones top to bottom.
    float cursor = _horizontal ? inner.min.x + (inner.size.x - total) * fraction.x
                               : inner.Max().y - (inner.size.y - total) * (1 - fraction.y);
    for (Child& c : children) {
        glm::vec2 min;
        if (_horizontal) {
            min.x = cursor;
            cursor += c.size.x + spacing;
        } else {
            // Stepping down before storing makes the cursor the child's lower edge, which is what
            // min holds.
            cursor -= c.size.y;
            min.y = cursor;
            cursor -= spacing;
        }
        min[across] = inner.min[across] + (inner.size[across] - c.size[across]) * fraction[across];
        RectTransform& r = *c.rect;
        // With both anchors on the parent's lower left corner, the size delta is the size itself
        // and the position counts from rect.min to the pivot. A 100 by 40 child whose corner is at
        // (10, 20), with its pivot in the middle, gets (60, 40).
        r.anchorMin = r.anchorMax = {0, 0};
        r.sizeDelta = c.size;
        r.SetAnchoredPosition(min + c.size * r.pivot - rect.min);
    }
}

void ContentSizeFitter::Apply() {
    auto* rect = GetObject().GetComponent<RectTransform>();
    if (!rect || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    const glm::vec2 preferred = PreferredSizeOf(*rect);
    // The fitted size stands in the size delta, so it holds for anchors that meet on that axis.
    const glm::vec2 parentSize = rect->GetRect().size - rect->sizeDelta;
    if (horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = preferred.x - parentSize.x;
    if (verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = preferred.y - parentSize.y;
}

void ForceRebuildLayout(RectTransform& element) {
    (void)element;
    // A pass over every canvas is arithmetic only, and leaves the element and its parents consistent.
    CanvasSystem::Get().UpdateLayout();
}

}  // namespace engine
