// The transition screen: the game's deep blue over everything, with the spinner in the middle.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/panel.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/transition/transition_controller.h"
#include "template/widgets/preloader_view.h"

namespace Kelvane::looks {

namespace {

void BuildView(engine::Object& root) {
    // A panel of its own above every other view, so that nothing shows through while a level loads.
    auto& panel = root.AddComponent<engine::widgets::Panel>();
    panel.SetSize(kViewSize);
    panel.depth = 40;
    auto& view = root.AddComponent<Kelvane::TransitionView>();
    auto& cover = Sprite(root, "Cover", "white", {.depth = 0}, engine::Color::Hex("27335C"));
    cover.SetAnchor(&root, 0, 0, 0, 0);
    // It catches the touches meant for what it covers.
    cover.raycastTarget = true;
    view.preloader = Spinner(root, 60, panel.depth + 1);
}

}  // namespace

void RegisterTransitionView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::TransitionController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
