#pragma once
// A World seen through the game's camera rig, for tests that draw the models.

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "support/world_fixture.h"

namespace testing_support {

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
