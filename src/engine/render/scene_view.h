#pragma once
// Draws a World through its main camera: every mesh renderer and blob shadow, then the canvases.

#include <memory>

#include "engine/render/renderer.h"

namespace engine {
class World;
}

namespace engine::render {

class SceneView {
public:
    SceneView();
    ~SceneView();
    /// Draws the current state into the bound surface of the given size.
    void Draw(World& world, glm::ivec2 size);
    Renderer& GetRenderer() { return *_renderer; }

private:
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine::render
