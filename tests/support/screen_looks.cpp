/*
 * Separate helpers for tests of how screens look: one keeps a picture when asked, one measures
 * labels against their boxes, and one builds a floor and a camera to draw over. The label check
 * uses EXPECT, so one run reports every label that fails.
 */
#include "support/screen_looks.h"

#include <cmath>
#include <cstdlib>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/picture.h"

namespace testing_support {

void KeepPicture(const Picture& picture, const std::string& name, const Look& look) {
    const char* folder = std::getenv("BEDSIDE_SCREEN_SHOTS");
    if (!folder) return;
    std::string file = std::string(folder) + "/screens-" + name;
    // Only what differs from English at width 414 enters the name: "lobby" in "de" at width 800
    // becomes screens-lobby-de-800.png. Height is left out, so looks that differ only in height
    // share a file.
    if (std::string(look.language) != "en") file += std::string("-") + look.language;
    if (look.size.x != 414) file += "-" + std::to_string(look.size.x);
    picture.Write(file + ".png");
}

void ExpectEveryLabelFits(const engine::Object& root) {
    // Brings the boxes up to date first, so no frame has to run between a change and this check.
    engine::CanvasSystem::Get().UpdateLayout();
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
        if (text->GetText().empty()) continue;
        const glm::vec2 box = text->GetRectTransform().GetRect().size;
        const glm::vec2 shown = text->ShownSize();
        EXPECT_LE(shown.x, box.x + 0.5f) << text->GetText();
        EXPECT_LE(shown.y, box.y + 0.5f) << text->GetText();
        const float scale = text->GetRectTransform().LaidOutBy()->ScaleFactor();
        // Sizes snap to whole pixels: 15 at scale 1.25 is 18.75, drawn as 19, which is 15.2 in
        // canvas units. A label that fits only because it was shrunk fails here.
        EXPECT_FLOAT_EQ(text->ShownFontSize(), std::round(text->fontSize * scale) / scale)
            << text->GetText() << " was shrunk";
    }
}

void LayFloorUnderCamera(engine::Scene& scene) {
    engine::Object* rig = scene.CreateRoot("Camera");
    auto& camera = rig->AddComponent<engine::Camera>();
    camera.background = engine::Color::Hex("8FD46B");
    camera.MakeMain();
    rig->SetEuler({50, 90, 0});
    // Needs the rotation set above: the camera backs off 24 units along its own view, so it looks
    // at the origin.
    rig->SetPosition(-rig->Forward() * 24.f);
    for (int x = -6; x < 6; ++x)
        for (int z = -4; z < 4; ++z) {
            engine::Object* tile = scene.CreateRoot("Tile");
            tile->SetPosition({x * 1.5f + .75f, -.05f, z * 1.5f + .75f});
            // Compared with 0 and not 1, because the remainder of a negative sum is negative: x -6
            // and z -3 give -1, which is dark.
            const bool dark = (x + z) % 2 != 0;
            tile->AddComponent<engine::MeshRenderer>().mesh =
                engine::render::Model{}
                    .RoundedBox({.size = {1.5f, .1f, 1.5f},
                                 .color = engine::Color::Hex(dark ? "FDDFB0" : "FFE9C2"),
                                 .radius = .01f})
                    .Build();
        }
}

}  // namespace testing_support
