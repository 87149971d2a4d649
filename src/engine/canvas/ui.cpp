/*
 * Builds interface elements as child objects from small descriptions of their look. The builders
 * that take a Box go through Make, which creates the object, adds its component and places it;
 * Pill and PushButton build on Panel, and PushButton adds a Label inside. They return references
 * to the new components, so the caller can go on adjusting them.
 */
#include "engine/canvas/ui.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::ui {

namespace {

void Place(RectTransform& rect, const Box& box) {
    // A filling box uses just its insets; size, at and anchor are ignored.
    if (box.fill) {
        rect.Stretch(box.insets.x, box.insets.y, box.insets.z, box.insets.w);
        return;
    }
    const glm::vec2 point = AnchorFraction(box.anchor);
    // With anchors and pivot on the same point, a top-right box has its own top-right corner at
    // the parent's, moved by box.at.
    rect.anchorMin = rect.anchorMax = rect.pivot = point;
    rect.sizeDelta = box.size;
    rect.SetAnchoredPosition(box.at);
}

template <class T>
T& Make(Object& parent, std::string name, const Box& box) {
    Object& object = *parent.CreateChild(std::move(name));
    T& component = object.AddComponent<T>();
    // The component is added first because Place needs a RectTransform on the object; a T used
    // here must be one or bring one along.
    Place(*object.GetComponent<RectTransform>(), box);
    return component;
}

}  // namespace

Canvas& ScreenCanvas(std::string name, int sortingOrder, Object* parent) {
    Object& object = *World::Current().CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Set only for a canvas nested under a parent.
    canvas.overrideSorting = parent != nullptr;
    return canvas;
}

RectTransform& Element(Object& parent, std::string name, const Box& box) {
    return Make<RectTransform>(parent, std::move(name), box);
}

Image& Panel(Object& parent, const PanelLook& look) {
    Image& image = Make<Image>(parent, "Panel", look.box);
    image.color = look.color;
    image.cornerRadius = look.radius;
    image.borderWidth = look.border;
    image.borderColor = look.borderColor;
    image.lip = look.lip;
    image.lipColor = look.lipColor;
    return image;
}

Image& Pill(Object& parent, Box box, Color color) {
    // The radius comes from box.size.y, 30 for a height of 60, so the box needs a real size and
    // should not fill.
    return Panel(parent, {.box = box, .color = color, .radius = box.size.y * 0.5f});
}

Text& Label(Object& parent, std::string text, const LabelLook& look) {
    Text& label = Make<Text>(parent, "Label", look.box);
    label.SetText(std::move(text));
    label.fontSize = look.fontSize;
    label.color = look.color;
    label.outlineWidth = look.outline;
    label.outlineColor = look.outlineColor;
    label.alignment = look.align;
    label.bestFit = look.bestFit;
    label.wrap = look.wrap;
    // Keeps labels out of raycasts, so in a button the image behind the words is the target.
    label.raycastTarget = false;
    return label;
}

Button& PushButton(Object& parent, std::string label, const ButtonLook& look) {
    Image& face = Panel(parent, {.box = look.box,
                                 .color = look.color,
                                 .radius = look.radius,
                                 .lip = look.lip,
                                 .lipColor = look.lipColor});
    face.GetObject().SetName("Button");
    Button& button = face.GetObject().AddComponent<Button>();
    // The insets leave a label area of 268 x 98 in the default 300 x 110 button.
    Label(face.GetObject(), std::move(label),
          {.box = {.fill = true, .insets = {16, 6, 16, 6}}, .fontSize = look.fontSize});
    return button;
}

}  // namespace engine::ui
