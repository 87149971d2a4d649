#pragma once
// The window and its OpenGL ES 3.0 context, or an offscreen surface of the same kind for pictures and tests.

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {
class Input;
}

namespace engine::render {

struct ContextConfig {
    std::string title = "Bedside";
    int width = 0;  ///< 0: a portrait window that fits the display
    int height = 0;
    bool window = true;
    int samples = 4;
};

struct WindowEvents {
    bool quit = false;
    std::optional<bool> minimized;
};

class GraphicsContext {
public:
    ~GraphicsContext();
    /// Null with a message when there is no display (a window was asked for) or no GL ES 3.
    static std::unique_ptr<GraphicsContext> Create(const ContextConfig& config, std::string& error);

    /// Window events since the last call, fed into the input (pointer, keys, size).
    WindowEvents Poll(Input& input);
    /// Minimises the window as its window manager would; on a surface with none to do it, the window hears
    /// of it all the same.
    void Minimize();
    /// Hands the frame drawn so far to the rasteriser threads and returns while they fill it.
    void Submit();
    /// Waits for the frame to be filled and shows it.
    void Present();
    glm::ivec2 DrawableSize() const;
    bool IsOffscreen() const { return _offscreen; }
    /// The last frame's pixels, RGBA rows from the top.
    std::vector<uint8_t> ReadPixels(int& width, int& height) const;
    bool WritePng(const std::filesystem::path& file) const;

private:
    GraphicsContext() = default;
    SDL_Window* _window = nullptr;
    void* _gl = nullptr;
    bool _offscreen = false;
    unsigned _framebuffer = 0, _color = 0, _depth = 0;
    glm::ivec2 _size{0};
};

}  // namespace engine::render
