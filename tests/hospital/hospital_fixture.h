/*
 * Builds the world in two steps. SetUp registers the doctor and treatment templates and creates
 * the shell scene; StartLevel creates the level scene beside it, so a test can still alter the
 * config or the catalogue in between. The level's LevelLinkHub joins the parts: it takes both
 * objects as parameters, is passed to the content builders, and is where Movement, Inventory and
 * Rig look up their modules. Those three therefore need StartLevel to have run.
 */
#pragma once
// A shell with the stick, the HUD and the loading overlay beside a small level: the ground, the doctor, the
// camera rig, the cash and confetti modules, and whatever a test adds before the level wakes.

#include <functional>

#include "content/scenes/doctor.h"
#include "content/scenes/treatment.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/widgets/joystick.h"
#include "hospital/config/game_level_config.h"
#include "hospital/medicine/medicine_items_data.h"
#include "hospital/player/camera_motion.h"
#include "hospital/player/player_inventory.h"
#include "hospital/player/player_movement.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/level/level_link_hub.h"
#include "support/world_fixture.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace testing_support {

class HospitalTest : public WorldTest {
protected:
    using Build = std::function<void(engine::Object& stage, LevelLinkHub& hub)>;

    // Shared by the doctor and the camera rig, so that both start from the same point.
    static constexpr glm::vec3 kDoctorStart{0, 0, 0};

    void SetUp() override {
        WorldTest::SetUp();
        content::RegisterDoctorTemplates(world->GetResources());
        content::RegisterTreatmentTemplates(world->GetResources());
        world->Scenes().CreateScene("Shell", [this](engine::Scene& shell) {
            engine::Object* cameraObject = shell.CreateRoot("Main Camera");
            camera = &cameraObject->AddComponent<engine::Camera>();
            camera->MakeMain();
            engine::Object* ui = shell.CreateRoot("UI");
            ui->AddComponent<engine::Canvas>();
            auto& screens = ui->AddComponent<Torvik::UI::TKGUI>();
            screens.mainCamera = cameraObject;
            auto& hud = ui->CreateChild("Hud")->AddComponent<InGameScreen>();
            hud.uIEntity = Torvik::UI::UIEntity::Level;
            ui->CreateChild("Loading")->AddComponent<LoadingOverlay>().uIEntity =
                Torvik::UI::UIEntity::Loading;
            engine::Object* stickObject = ui->CreateChild("Stick");
            stickObject->AddComponent<engine::RectTransform>().Stretch();
            auto& stick = stickObject->AddComponent<JoystickOverlay>();
            stick.uIEntity = Torvik::UI::UIEntity::Other;
            stick.immunityToHiding = true;
            stick.joystick = &stickObject->AddComponent<engine::Joystick>();
        });
    }

    /// Builds and wakes the level; `extra` adds to its stage first.
    void StartLevel(const Build& extra = {}) {
        world->Scenes().CreateScene("Level", [&](engine::Scene& level) {
            auto& hub = level.CreateRoot("LevelLinkHub")->AddComponent<LevelLinkHub>();
            // Set before the builders below run, since they are handed this hub.
            hub.parameters = {config, catalogue};
            engine::Object* stage = level.CreateRoot("Stage");
            engine::Object* ground = stage->CreateChild("Ground");
            // A box 1 high centred at y = -0.5 has its top at y = 0, the height of kDoctorStart,
            // so the doctor starts on the surface and not inside it.
            ground->SetPosition({0, -.5f, 0});
            ground->AddComponent<engine::BoxCollider>().size = {60, 1, 60};
            doctor = &content::AddDoctor(*stage, kDoctorStart, hub);
            content::AddCameraRig(*stage, kDoctorStart, hub);
            content::AddTreatmentModules(*stage, hub);
            // The default argument is an empty std::function, and calling one throws, hence the
            // test. It runs last, so `extra` finds the doctor and the modules in place.
            if (extra) extra(*stage, hub);
        });
        // The level has already run two frames when StartLevel returns; tests that measure time
        // start counting after them.
        Frames(2);
    }

    // The result is dereferenced unchecked, here and in the two accessors below, so the hub and
    // the module must exist.
    PlayerMovement& Movement() { return *LevelLinkHub::i()->GetModule<PlayerMovement>(); }
    PlayerInventory& Inventory() { return *LevelLinkHub::i()->GetModule<PlayerInventory>(); }
    CameraMotion& Rig() { return *LevelLinkHub::i()->GetModule<CameraMotion>(); }
    void Key(engine::Key key, bool down) { world->GetInput().SetKey(key, down); }

    // Exists as soon as the fixture does, but is handed over only in StartLevel; a test sets its
    // values before that call.
    std::shared_ptr<GameLevelConfig> config = std::make_shared<GameLevelConfig>();
    std::shared_ptr<engine::Asset> catalogue = content::MedicineCatalogue();
    engine::Camera* camera = nullptr;
    // Null until StartLevel has built the level. The pointer does not own the object.
    engine::Object* doctor = nullptr;
};

}  // namespace testing_support
