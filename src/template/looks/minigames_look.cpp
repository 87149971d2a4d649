// The minigame hints: a hand that taps or slides over the lower screen with its line above it, and a red
// close button in the top corner.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "template/looks/hints.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/minigames/minigames_controller.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

constexpr float kHintY = -420;

/// A hint's object: its line over the lower screen and the hand, hidden until the hint is asked for.
engine::Object& Hint(engine::Object& root, const char* name, engine::Ref<engine::widgets::Label>& line) {
    engine::Object* hint = root.CreateChild(name);
    hint->SetLocalPosition({0, kHintY, 0});
    auto& pill = Sprite(*hint, "Line", "pill", {.at = {0, 200}, .size = {560, 100}, .depth = 1},
                        Color::Hex("27335C", .85f));
    line = Text(pill.GetObject(), "", {.at = {0, 4}, .size = {520, 80}, .depth = 2}, 54);
    hint->SetActive(false);
    return *hint;
}

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& view = root.AddComponent<MinigamesView>();
    auto& close =
        Sprite(root, "Close", "round",
               {.at = {kViewSize.x / 2 - 110, kViewSize.y / 2 - 150}, .size = {110, 110}, .depth = 5},
               Color::Hex("FF6B6B"));
    close.raycastTarget = true;
    Text(close.GetObject(), "✕", {.at = {0, 4}, .size = {80, 80}, .depth = 6}, 64);
    view.btn_close = close.GetObject().AddComponent<engine::widgets::Button>();
    view.btn_close->onClick.Subscribe(&view, &MinigamesView::OnCloseButtonClick);
    close.GetObject().AddComponent<engine::widgets::ButtonScale>();
    engine::Object& tap = Hint(root, "TapToPlay", view.tapToPlayText);
    TapHint(tap, {0, -20}, 3);
    view.tutorialTapToPlay = tap;
    engine::Object& drag = Hint(root, "DragToMove", view.tapDragToMoveText);
    DragHint(drag, {0, -40}, {380, 160}, 3);
    view.tutorialDragToMove = drag;
}

}  // namespace

void RegisterMinigamesView(engine::Resources& resources) {
    resources.RegisterTemplate(MinigamesConroller::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
