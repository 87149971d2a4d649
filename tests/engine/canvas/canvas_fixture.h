/*
 * Gives canvas tests two tools: a texture factory that keeps a copy of the pixels it is handed,
 * and a fixture with a screen canvas and simulated fingers. The pointer helpers pass an event to
 * the world's Input and then run Frames, so a test can check the result on the next line. Points
 * are in screen pixels with y growing upwards.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/input/input.h"
#include "support/world_fixture.h"

namespace testing_support {

/// Keeps the pixels of every texture, as a renderer would.
class RecordingTextures : public engine::TextureFactory {
public:
    struct Pixels {
        int width, height;
        std::vector<uint8_t> rgba;
    };
    engine::TextureHandle CreateTexture(int width, int height, const uint8_t* pixels) override {
        // Counts up before use, so the first handle is 1 and 0 is left to mean no texture.
        const engine::TextureHandle id = ++_next;
        live[id] = {width, height,
                    std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width * height) * 4)};
        return id;
    }
    void UpdateTexture(engine::TextureHandle texture, int width, int height, const uint8_t* pixels) override {
        live[texture] = {width, height,
                         std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width * height) * 4)};
    }
    void DestroyTexture(engine::TextureHandle texture) override { live.erase(texture); }

    std::map<engine::TextureHandle, Pixels> live;

private:
    engine::TextureHandle _next = 0;
};

/// A screen canvas on a window of a chosen size, and a finger to press with.
class CanvasTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // At 828 by 1792 the canvas scale comes out as 1, so sizes given in canvas units equal
        // pixels.
        SetScreen({828, 1792});
        canvas = &engine::ui::ScreenCanvas("Canvas");
        root = &canvas->GetObject();
    }
    void SetScreen(glm::vec2 size) { world->GetInput().SetScreenSize(size); }
    engine::Input& In() { return world->GetInput(); }
    void Press(glm::vec2 at, int id = 0) {
        In().PointerDown(id, at);
        Frames();
    }
    void MoveTo(glm::vec2 at, int id = 0) {
        In().PointerMove(id, at);
        Frames();
    }
    void Release(glm::vec2 at, int id = 0) {
        In().PointerUp(id, at);
        Frames();
    }
    void Tap(glm::vec2 at, int id = 0) {
        Press(at, id);
        Release(at, id);
    }
    /// Screen corners of an element after a layout pass: bottom left and top right.
    std::pair<glm::vec2, glm::vec2> Corners(engine::RectTransform& rect) {
        // Lays out here and now, so a test may move or resize an element and read its corners
        // without running a frame.
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        rect.ScreenCorners(c);
        return {c[0], c[2]};
    }

    engine::Canvas* canvas = nullptr;
    engine::Object* root = nullptr;
};

}  // namespace testing_support
