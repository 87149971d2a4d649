/*
 * Compares the screen's pixel size with the last reported one and, when they differ, raises
 * EventResized with the size in UI units. Until the first report Width and Height give the
 * reference size and Scale gives 0.
 */
#include "framework/screen/resize_screen_handler.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "framework/logger/z.h"

namespace Kelvane {

void ResizeScreenHandler::Awake() {
    _uiRoot = engine::widgets::UiRoot::Find();
    if (!_uiRoot) Z::Assert(true, "Can't find UIRoot on the scene!");
    // No screen has this size, so the first LateUpdate sees a change.
    _prevWidth = _prevHeight = -1;
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
}

void ResizeScreenHandler::OnResizeEvent(const engine::Tracked* owner, ResizeScreenHandlerDelegate callback) {
    EventResized.Subscribe(owner, std::move(callback));
}

void ResizeScreenHandler::LateUpdate() {
    const glm::vec2 screen = GetWorld().GetInput().ScreenSize();
    const int pixelWidth = static_cast<int>(screen.x);
    const int pixelHeight = static_cast<int>(screen.y);
    if (pixelWidth == _prevWidth && pixelHeight == _prevHeight) return;
    // A root made after this woke is found when it is first needed; until then nothing is reported.
    if (!_uiRoot) _uiRoot = engine::widgets::UiRoot::Find();
    // Leaves the previous size unset, so the next frame tries again; a zero height would also
    // divide by zero below.
    if (!_uiRoot || pixelHeight <= 0) return;
    const float k = static_cast<float>(_uiRoot->ActiveHeight()) / static_cast<float>(pixelHeight);
    _width = std::ceil(k * static_cast<float>(pixelWidth));
    _height = std::ceil(k * static_cast<float>(pixelHeight));
    // With an active height of 1792 and a screen of 1242 x 3584, k is 0.5, the size 621 x 1792 and
    // the scale 621 / 828 = 0.75.
    _scale = _width / static_cast<float>(defaultScreenWidth);
    EventResized.Raise({_width, _height}, _scale);
    _prevWidth = pixelWidth;
    _prevHeight = pixelHeight;
}

}  // namespace Kelvane
