/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or a hidden one that draws into its own
 * framebuffer, and carries a frame from input to picture. Create sets up SDL, the window, the
 * context and the offscreen buffers in that order, and the destructor undoes them in reverse. The
 * offscreen flag set there decides how size, minimising and presenting work later. Poll turns SDL
 * events into Input calls in drawable pixels, and WritePng saves what ReadPixels fetches. The GL
 * calls need this context to be current on the calling thread.
 */
#include "engine/render/graphics_context.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <fmt/format.h>
#include <cstring>

#include "engine/input/input.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::render {

namespace {
/// Portrait, 9 by 19.5, as tall as the display allows.
glm::ivec2 FitDisplay() {
    // These values stand in when the bounds query fails without touching the rectangle.
    SDL_Rect usable{0, 0, 414, 896};
    SDL_GetDisplayUsableBounds(0, &usable);
    // An 896-point usable height gives 824 here and a width of 380. On a very short display the
    // floor of 480 wins, even if the window then overflows it.
    const int height = std::max(480, static_cast<int>(usable.h * 0.92f));
    return {static_cast<int>(height * 9 / 19.5f), height};
}

// Matches keycodes, not scancodes, so the letters follow the user's keyboard layout. An empty
// result makes Poll drop the key.
std::optional<Key> MapKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return std::nullopt;
    }
}
}  // namespace

// On failure returns null with the reason in error; on success error is left as it was.
std::unique_ptr<GraphicsContext> GraphicsContext::Create(const ContextConfig& config, std::string& error) {
    // The hint is read while the video subsystem starts, so it has to be set before the init call.
    if (!config.window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = config.window
                    ? fmt::format("no display to open a window on ({}); set DISPLAY", SDL_GetError())
                    : fmt::format("cannot draw offscreen: {}", SDL_GetError());
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (config.window && driver && std::strcmp(driver, "offscreen") == 0) {
        // SDL falls back on the offscreen driver without a word: a window there would never be seen.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error =
            "no display to open a window on; run it on a desktop or under a virtual display (DISPLAY is "
            "unset)";
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they must all be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Samples matter only for a window: offscreen frames go to single-sampled renderbuffers.
    if (config.window && config.samples > 1) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config.samples);
    }

    // From here on an early return lets the destructor release whatever has been made so far. The
    // constructor is private, which rules out make_unique.
    auto context = std::unique_ptr<GraphicsContext>(new GraphicsContext());
    context->_offscreen = !config.window;
    glm::ivec2 size(config.width, config.height);
    // One missing dimension discards both: 800 by 0 is sized as if nothing had been asked.
    if (size.x <= 0 || size.y <= 0) size = config.window ? FitDisplay() : glm::ivec2(414, 896);
    Uint32 flags = SDL_WINDOW_OPENGL |
                   (config.window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    context->_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.x, size.y, flags);
    // The attributes persist between calls, so the retry must clear both or it would ask for the
    // same window again.
    if (!context->_window && config.window && config.samples > 1) {
        // Some displays offer no multisampling; a plain window still serves.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        context->_window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    }
    if (!context->_window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    context->_gl = SDL_GL_CreateContext(context->_window);
    if (!context->_gl) {
        error = fmt::format("no OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    // A window waits for the display's refresh on each swap; offscreen there is nothing to wait
    // for.
    SDL_GL_SetSwapInterval(config.window ? 1 : 0);
    context->_size = size;
    if (context->_offscreen) {
        // Draw into our own buffers: the offscreen driver's default surface has no depth.
        glGenFramebuffers(1, &context->_framebuffer);
        // This stays bound after Create, so drawing and ReadPixels both use it without binding it
        // again.
        glBindFramebuffer(GL_FRAMEBUFFER, context->_framebuffer);
        glGenRenderbuffers(1, &context->_color);
        glBindRenderbuffer(GL_RENDERBUFFER, context->_color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, context->_color);
        glGenRenderbuffers(1, &context->_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, context->_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, context->_depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "cannot make an offscreen drawing surface";
            return nullptr;
        }
    }
    return context;
}

// GL objects go first because deleting them needs a live context, and the context goes before its
// window. Handles still zero or null after a partial Create are skipped.
GraphicsContext::~GraphicsContext() {
    if (_framebuffer) {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_color);
        glDeleteRenderbuffers(1, &_depth);
    }
    if (_gl) SDL_GL_DeleteContext(_gl);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 GraphicsContext::DrawableSize() const {
    // The offscreen buffers never change size, while a window can be resized and is asked afresh
    // each time.
    if (_offscreen) return _size;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {w, h};
}

void GraphicsContext::Minimize() {
    SDL_MinimizeWindow(_window);
    if (!_offscreen) return;
    // The event is queued, not handled here: the next Poll reads it and reports minimized as true.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    e.window.windowID = SDL_GetWindowID(_window);
    SDL_PushEvent(&e);
}

// Drains the whole queue. minimized stays empty if no event touched it, and the last one wins:
// minimised then restored within one call gives false.
WindowEvents GraphicsContext::Poll(Input& input) {
    WindowEvents events;
    const glm::ivec2 drawable = DrawableSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    // High-DPI windows have more pixels than points. With 414 by 896 points over 828 by 1792
    // pixels the scale is 2, and a click at (100, 96) becomes (200, 1600). The lower bound of 1
    // prevents division by zero.
    const glm::vec2 scale(static_cast<float>(drawable.x) / std::max(1, ww),
                          static_cast<float>(drawable.y) / std::max(1, wh));
    // Window points are from the top left; the game's are pixels from the bottom left.
    auto toScreen = [&](float x, float y) { return glm::vec2(x * scale.x, drawable.y - y * scale.y); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) events.minimized = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    events.minimized = false;
                // Releases that happen while another window has focus may never arrive here, so
                // held keys and pointers would otherwise stick.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also report touches as mouse events; skipping those keeps one finger
                // from acting as two pointers.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.PointerDown(
                        0, toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.PointerMove(
                        0, toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.PointerUp(0,
                                    toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window, so they scale by the drawable size
                // directly, without the point scale.
                const glm::vec2 p(e.tfinger.x * drawable.x, drawable.y - e.tfinger.y * drawable.y);
                // Pointer 0 is the mouse, so finger ids are shifted to run from 1 to 65536.
                const int id = 1 + static_cast<int>(e.tfinger.fingerId & 0xffff);
                if (e.type == SDL_FINGERDOWN) input.PointerDown(id, p);
                if (e.type == SDL_FINGERMOTION) input.PointerMove(id, p);
                if (e.type == SDL_FINGERUP) input.PointerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Key repeat sends further key-down events, so SetKey can get true many times
                // before one false.
                if (auto key = MapKey(e.key.keysym.sym)) input.SetKey(*key, e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    input.SetScreenSize(glm::vec2(drawable));
    return events;
}

void GraphicsContext::Submit() {
    glFlush();
}

void GraphicsContext::Present() {
    if (_offscreen) {
        // Nothing is swapped offscreen; blocking until GL is done takes its place.
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

std::vector<uint8_t> GraphicsContext::ReadPixels(int& width, int& height) const {
    const glm::ivec2 size = DrawableSize();
    width = size.x;
    height = size.y;
    // Widening before the multiplication keeps the byte count from overflowing int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run from the bottom.
    std::vector<uint8_t> flipped(pixels.size());
    // Both buffers are tightly packed, so whole rows can be copied. With height 3, output row 0
    // comes from GL row 2 and row 2 from GL row 0.
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(flipped.data() + y * row, pixels.data() + (height - 1 - y) * row, row);
    // Blending may leave any alpha in the frame; forcing 255 keeps the picture opaque.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}

// Returns false if the image could not be written. The stride of four bytes per pixel matches the
// packed rows from ReadPixels.
bool GraphicsContext::WritePng(const std::filesystem::path& file) const {
    int w = 0, h = 0;
    const std::vector<uint8_t> pixels = ReadPixels(w, h);
    return stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

}  // namespace engine::render
