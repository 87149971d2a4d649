/*
 * Hangs template views under the bootstrapper's UI root, measures world points in that root's
 * units and removes views again; the first two throw while no root is set.
 */
#include "template/core/view_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"

namespace Kelvane {

engine::Object& ViewParent(const Game& game) {
    engine::widgets::UiRoot* root = game.GetUiRoot();
    if (!root)
        throw std::runtime_error(
            "The bootstrapper has no UI root: a host sets it before any controller joins.");
    return root->GetObject();
}

glm::vec3 WorldToUiPoint(const engine::Camera& camera, const Game& game, glm::vec3 world) {
    const glm::vec2 screen = engine::World::Current().GetInput().ScreenSize();
    const glm::vec2 viewport = glm::vec2(camera.WorldToScreenPoint(world)) / screen;
    const float unitsPerPixel =
        static_cast<float>(ViewParent(game).GetComponent<engine::widgets::UiRoot>()->ActiveHeight()) /
        screen.y;
    const glm::vec2 size(std::ceil(unitsPerPixel * screen.x), std::ceil(unitsPerPixel * screen.y));
    // The viewport share is scaled to UI units and shifted so that the centre is 0. On a 540 by
    // 960 screen with an active height of 1920, a point at the middle of the top edge has the
    // share (0.5, 1) and becomes (0, 960).
    return {viewport * size - size / 2.f, 0};
}

void DestroyView(engine::Ref<UIElement> view) {
    if (UIElement* element = view.Get()) engine::Destroy(&element->GetObject());
}

}  // namespace Kelvane
