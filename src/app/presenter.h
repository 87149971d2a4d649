#pragma once
// The window (or offscreen surface) and the drawing of a World into it.

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/renderer.h"

namespace engine {
class World;
class Input;
}  // namespace engine

namespace app {

struct PresenterConfig {
    int width = 0;  ///< 0: fit the display
    int height = 0;
    bool window = true;  ///< false: an offscreen surface of the given size
};

class Presenter {
public:
    struct Events {
        bool quit = false;
        std::optional<bool> minimized;
    };
    virtual ~Presenter() = default;
    /// Window events since the last call, fed into the input.
    virtual Events Poll(engine::Input& input) = 0;
    virtual void Minimize() = 0;
    virtual void Draw(engine::World& world) = 0;
    virtual bool WritePng(const std::filesystem::path& file) = 0;
    virtual glm::ivec2 Size() const = 0;
    /// What the last drawing cost: triangles, draw calls, meshes culled.
    virtual engine::render::FrameStats Stats() const = 0;
};

/// A window of the real display (fails with a clear line when there is none), or an offscreen surface.
std::unique_ptr<Presenter> MakePresenter(const PresenterConfig& config, std::string& error);

}  // namespace app
