#pragma once
// Draws a World offscreen, for tests that look at pixels and for pictures to look at.

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics_context.h"
#include "engine/render/scene_view.h"

namespace testing_support {

class Picture {
public:
    /// An offscreen surface of the given size; check Ok() (there may be no GL at all).
    explicit Picture(glm::ivec2 size = {414, 896});
    bool Ok() const { return _context != nullptr; }
    const std::string& Error() const { return _error; }

    /// Draws the world and keeps the pixels.
    void Draw(engine::World& world);
    /// RGBA of a pixel, from the bottom left like screen points.
    glm::ivec4 At(int x, int y) const;
    /// Writes the last drawing to the path named by the environment variable, when it is set.
    void WriteIfAsked(const char* variable) const;
    void Write(const std::string& path) const;
    const engine::render::FrameStats& Stats() const { return _view->GetRenderer().Stats(); }
    engine::render::Renderer& GetRenderer() { return _view->GetRenderer(); }

private:
    std::string _error;
    std::unique_ptr<engine::render::GraphicsContext> _context;
    std::unique_ptr<engine::render::SceneView> _view;
    std::vector<uint8_t> _pixels;
    int _width = 0, _height = 0;
};

}  // namespace testing_support
