#pragma once
// Watches the screen's size after the updates of every frame and, on the first frame and whenever it
// changes, reports it in units of the widget toolkit's UI root: the root's active height over the screen's
// pixel height, times the pixels, rounded up. Only the views of the template interface listen to it.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine::widgets {
class UiRoot;
}

namespace Kelvane {

class ResizeScreenHandler : public engine::Behaviour {
public:
    using ResizeScreenHandlerDelegate = std::function<void(glm::vec2 size, float scale)>;

    /// The size in UI units and the scale, width over the reference width.
    engine::Event<glm::vec2, float> EventResized;
    // Set by the scene: the reference size in UI units.
    int defaultScreenWidth = 828;
    int defaultScreenHeight = 1792;

    /// Subscribes the callback to every later report, without calling it now.
    void OnResizeEvent(const engine::Tracked* owner, ResizeScreenHandlerDelegate callback);
    float Width() const { return _width; }
    float Height() const { return _height; }
    float Scale() const { return _scale; }

private:
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<engine::widgets::UiRoot> _uiRoot;
    int _prevWidth = -1;
    int _prevHeight = -1;
    float _width = 0;
    float _height = 0;
    float _scale = 0;
};

}  // namespace Kelvane
