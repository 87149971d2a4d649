/*
 * Converts between pixels and UI units by fixing the screen's height in units and letting the
 * width follow, and keeps the widget system's list of roots current as roots are enabled and
 * disabled.
 */
#include "engine/widgets/ui_root.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/widgets/widget_system.h"

namespace engine::widgets {

float UiRoot::PixelsPerUnit() const {
    const glm::vec2 screen = CanvasSystem::Get().ScreenSize();
    return screen.y / static_cast<float>(std::max(1, ActiveHeight()));
}

glm::vec2 UiRoot::Size() const {
    const glm::vec2 screen = CanvasSystem::Get().ScreenSize();
    const auto height = static_cast<float>(std::max(1, ActiveHeight()));
    // A 414 by 896 pixel screen at height 1792 gives 828 by 1792 units.
    return {screen.x * height / std::max(screen.y, 1.f), height};
}

glm::vec2 UiRoot::ToScreen(glm::vec2 point) const {
    return (point + Size() * 0.5f) * PixelsPerUnit();
}

glm::vec2 UiRoot::FromScreen(glm::vec2 screen) const {
    return screen / PixelsPerUnit() - Size() * 0.5f;
}

UiRoot* UiRoot::Find() {
    return WidgetSystem::Get().FirstRoot();
}

void UiRoot::OnEnable() {
    WidgetSystem::Get().Register(*this);
}

void UiRoot::OnDisable() {
    WidgetSystem::Get().Unregister(*this);
}

}  // namespace engine::widgets
