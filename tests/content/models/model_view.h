#pragma once
// A World seen through the game's camera rig, for tests that draw the models.

#include <cmath>
#include <glm/trigonometric.hpp>

#include <glm/common.hpp>

#include "engine/input/input.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "support/world_fixture.h"

namespace testing_support {

/// The box round a model's vertices.
struct Box {
    glm::vec3 lo{1e9f}, hi{-1e9f};
};
inline Box Bounds(const engine::render::Model& model) {
    Box box;
    for (const auto& v : model.Data().vertices) {
        box.lo = glm::min(box.lo, v.position);
        box.hi = glm::max(box.hi, v.position);
    }
    return box;
}

class ModelView : public WorldTest {
protected:
    static constexpr glm::ivec2 kScreen{414, 896};
    static constexpr float kPitch = 50;
    static constexpr float kFieldOfView = 30;
    /// What the game's rig shows across the screen at the point it looks at.
    static constexpr float kUnitsAcross = 10.5f;

    void SetUp() override {
        WorldTest::SetUp();
        world->GetInput().SetScreenSize(kScreen);
        rig = scene->CreateRoot("Camera");
        camera = &rig->AddComponent<engine::Camera>();
        camera->fieldOfView = kFieldOfView;
        camera->MakeMain();
        rig->SetEuler({kPitch, 90, 0});
    }

    /// Looks at the point with `across` units across the screen there.
    void LookAt(glm::vec3 target, float across = kUnitsAcross) {
        const float aspect = static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y);
        const float distance = across * .5f / (std::tan(glm::radians(kFieldOfView * .5f)) * aspect);
        rig->SetPosition(target - rig->Forward() * distance);
    }

    engine::Object* rig = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace testing_support
