/*
 * Builds signs in the world out of canvas elements. SignCanvas makes the root, Sign places
 * elements on it, and SignText and SignButton fill an element; sizes within a button follow from
 * its element's height, so it scales as a whole.
 */
#include "content/scenes/world_sign.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/canvas/ui.h"
#include "engine/scene/object.h"

namespace content {

namespace {
constexpr float kPixelsPerUnit = 120;
/// Looking along +X, the camera sees a canvas's face from behind its +Z: turned a quarter to the right.
constexpr float kTowardsCamera = 90;
constexpr float kOutline = .12f;
constexpr float kLabelShare = .55f;
}  // namespace

engine::Object& SignCanvas(engine::Object& parent, const std::string& name, glm::vec3 at, glm::vec2 size) {
    engine::Object& sign = *parent.CreateChild(name);
    sign.SetLocalPosition(at);
    // World rotation, unlike the local position above, so a turned parent does not turn the sign
    // away from the camera.
    sign.SetEuler({0, kTowardsCamera, 0});
    auto& canvas = sign.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.worldPixelsPerUnit = kPixelsPerUnit;
    sign.AddComponent<engine::RectTransform>().sizeDelta = size;
    return sign;
}

engine::Object& Sign(engine::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    engine::Object& o = *parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition(at);
    rect.sizeDelta = size;
    return o;
}

engine::Text& SignText(engine::Object& o, const std::string& text, float size) {
    auto& label = o.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.outlineWidth = size * kOutline;
    // Lets clicks through to the plate when the label lies on a button.
    label.raycastTarget = false;
    return label;
}

engine::Button& SignButton(engine::Object& o, const std::string& label) {
    // The element must already have a RectTransform with its final size, as Sign gives it. A
    // height of .5 gives corners of .15, a lip of .05 and text of .275.
    const glm::vec2 size = o.GetComponent<engine::RectTransform>()->sizeDelta;
    auto& plate = o.AddComponent<engine::Image>();
    plate.color = engine::ui::kGreen;
    plate.cornerRadius = size.y * .3f;
    plate.lip = size.y * .1f;
    plate.lipColor = engine::ui::kGreenLip;
    SignText(Sign(o, "Label", {0, size.y * .03f}, size), label, size.y * kLabelShare);
    return o.AddComponent<engine::Button>();
}

}  // namespace content
