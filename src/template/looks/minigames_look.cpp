// The minigame hints: a hand that taps or slides over the lower screen with its line above it, and a red
// close button in the top corner.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/button.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/minigames/minigames_controller.h"
#include "ui/overlays/minigame_overlays.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

constexpr glm::vec2 kViewSize{848, 1812};
constexpr float kHand = 180;
constexpr float kHintY = -420;

template <class Tutor>
engine::Object& Hint(engine::Object& root, const char* name, const char* hand,
                     engine::Ref<engine::widgets::Label>& line) {
    engine::Object* hint = root.CreateChild(name);
    hint->SetLocalPosition({0, kHintY, 0});
    auto& pill = Sprite(*hint, "Line", "pill", {.at = {0, 200}, .size = {560, 100}, .depth = 1},
                        Color::Hex("27335C", .85f));
    line = Text(pill.GetObject(), "", {.at = {0, 4}, .size = {520, 80}, .depth = 2}, 54);
    auto& holder = Sprite(*hint, "Hand", "", {.size = glm::vec2(kHand), .depth = 3});
    Text(holder.GetObject(), hand, {.size = glm::vec2(kHand), .depth = 3}, kHand * .75f);
    auto& tutor = hint->AddComponent<Tutor>();
    tutor.hand = holder.GetObject();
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
    view.tutorialTapToPlay = Hint<UniversalActionTutor>(root, "TapToPlay", "👆", view.tapToPlayText);
    view.tutorialDragToMove = Hint<DragToMoveActionTutor>(root, "DragToMove", "👉", view.tapDragToMoveText);
}

}  // namespace

void RegisterMinigamesView(engine::Resources& resources) {
    resources.RegisterTemplate(MinigamesConroller::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
