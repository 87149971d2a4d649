#pragma once
// Builders that make a screen read like its picture: boxes, panels, pills, labels and buttons in the
// finish of the game (Dosis ExtraBold, white with a dark outline, rounded shapes, buttons with a lip).

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace engine::ui {

inline const Color kOutline = Color::Hex("27335C");
inline const Color kGreen = Color::Hex("62DD45");
inline const Color kGreenLip = Color::Hex("2FA533");
inline const Color kPill = Color::Hex("1E2747", 0.82f);

/// Where an element sits: at a point of its parent (anchors and pivot together), or filling it.
struct Box {
    glm::vec2 size{100, 100};
    glm::vec2 at{0, 0};
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool fill = false;
    /// When filling: left, bottom, right, top.
    glm::vec4 insets{0};
};

struct PanelLook {
    Box box;
    Color color = kWhite;
    float radius = 28;
    float border = 0;
    Color borderColor = kOutline;
    float lip = 0;
    Color lipColor = kGreenLip;
};

struct LabelLook {
    Box box{.fill = true};
    float fontSize = 40;
    Color color = kWhite;
    float outline = 4;
    Color outlineColor = kOutline;
    TextAnchor align = TextAnchor::MiddleCenter;
    bool bestFit = true;
    bool wrap = false;
};

struct ButtonLook {
    Box box{.size = {300, 110}};
    Color color = kGreen;
    Color lipColor = kGreenLip;
    float lip = 10;
    float radius = 30;
    float fontSize = 46;
};

/// A screen canvas on a new object under the parent (or at the root of the active scene).
Canvas& ScreenCanvas(std::string name, int sortingOrder = 0, Object* parent = nullptr);
/// An empty element.
RectTransform& Element(Object& parent, std::string name, const Box& box);
Image& Panel(Object& parent, const PanelLook& look);
/// A counter's dark rounded pill: a panel whose corners are half its height.
Image& Pill(Object& parent, Box box, Color color = kPill);
Text& Label(Object& parent, std::string text, const LabelLook& look = {});
/// A rounded button with a lip and an outlined label.
Button& PushButton(Object& parent, std::string label, const ButtonLook& look = {});

}  // namespace engine::ui
