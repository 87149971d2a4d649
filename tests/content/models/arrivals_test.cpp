/*
 * Checks the fixtures through which people enter and leave, first by numbers and then by eye. The
 * first test needs no world or camera: it measures the box round each model's vertices and
 * compares it with the shared size constants. The gallery places the same models in a scene,
 * points the camera at them, draws once and writes the picture. It skips itself when no picture
 * can be made or when BEDSIDE_PICTURE is not set.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/models/arrivals.h"
#include "content/models/palette.h"
#include "content/models/people.h"
#include "content/models/shapes.h"
#include "engine/scene/object.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

using testing_support::Bounds;
using testing_support::Box;

TEST(Arrivals, StandOnTheFloorAndLetPeopleThrough) {
    const Color trim = palette::kWallTrim;
    const struct {
        const char* name;
        Model model;
    } cases[] = {{"lift", ElevatorFrame(trim)}, {"lift door", ElevatorDoor()},  {"tube", ArrivalTube(trim)},
                 {"portal", Portal(trim)},      {"door", DoorLeaf(1.2f, trim)}, {"gate", TeleportGate(trim)},
                 {"barrier", Barrier(4)}};
    for (const auto& c : cases) EXPECT_NEAR(Bounds(c.model).lo.y, 0, .03f) << c.name;

    // The doors close the lift's opening between them, and each slides into its own jamb.
    const Box left = Bounds(ElevatorDoorAtJamb(-1)), right = Bounds(ElevatorDoorAtJamb(1));
    // Each leaf has its origin at its jamb and reaches half the opening inwards: jamb -1 towards
    // +x, jamb 1 towards -x. Set at minus and plus half the opening, as the gallery does, they
    // meet at 0.
    EXPECT_NEAR(left.lo.x, 0, .01f);
    EXPECT_NEAR(left.hi.x, kElevatorOpening * .5f, .01f);
    EXPECT_NEAR(right.hi.x, 0, .01f);
    EXPECT_NEAR(right.lo.x, -kElevatorOpening * .5f, .01f);

    // The tube takes patients in at its top; the doctor, a third larger than anyone, walks under the arch.
    EXPECT_NEAR(Bounds(ArrivalTube(trim)).hi.y, kTubeHeight + .6f, .1f)
        << "its mouth in the wall is centred there";
    const Box gate = Bounds(TeleportGate(trim));
    EXPECT_GT(gate.hi.y, kPersonHeight * kDoctorScale + .3f);
    EXPECT_NEAR(Bounds(Barrier(4)).hi.x - Bounds(Barrier(4)).lo.x, 4, .4f);
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the gallery needs a fixture named
// apart from Arrivals.
class ArrivalsView : public testing_support::ModelView {};

TEST_F(ArrivalsView, Gallery) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    if (!std::getenv("BEDSIDE_PICTURE")) GTEST_SKIP() << "a picture to look at, drawn when asked";
    camera->background = engine::Color::Hex("FFE9C2");
    const Color trim = palette::kWallTrim;
    // Facing the way they face in a room: towards the camera, or across the screen.
    auto place = [&](const Model& model, glm::vec3 at, float yaw) {
        // The yaw is set on the mesh object, not on its root at the origin, so a model turns on
        // its own spot instead of swinging round the scene.
        AddMesh(*scene->CreateRoot("Prop"), "Model", model, at).SetEuler({0, yaw, 0});
    };
    place(ElevatorFrame(trim), {3, 0, 3}, -90);
    engine::Object& doors = *scene->CreateRoot("Doors");
    doors.SetPosition({3.02f, 0, 3});
    doors.SetEuler({0, -90, 0});
    // Scaling about the jamb keeps the outer edge in place: the leaf covers -1/2 to -1/4 of the
    // opening and looks half slid away, beside a right leaf that is shut.
    AddMesh(doors, "Left", ElevatorDoorAtJamb(-1), {-kElevatorOpening * .5f, 0, 0})
        .SetLocalScale({.5f, 1, 1});
    AddMesh(doors, "Right", ElevatorDoorAtJamb(1), {kElevatorOpening * .5f, 0, 0});
    engine::Object& tube = *scene->CreateRoot("Tube");
    tube.SetPosition({3, 0, 0});
    tube.SetEuler({0, -90, 0});
    BuildArrivalTube(tube, palette::kShirtPurple);
    // A patient on the way down, shrunk as the tube sends him.
    engine::Object& rider = *tube.CreateChild("Patient");
    // The rider is a child of the tube, so this offset is measured from the tube's foot and turns
    // with it.
    rider.SetLocalPosition({0, 1.4f, 0});
    rider.SetLocalScale(.3f);
    BuildPerson(rider, {.shirt = palette::kShirtRed});
    place(Portal(Color::Hex("5ED6C6")), {3, 0, -3}, -90);
    place(TeleportGate(Color::Hex("9B6BFF")), {-1, 0, 2.2f}, -90);
    place(DoorLeaf(1.2f, trim), {-1, 0, -1.5f}, -90);
    place(DoorLeaf(1.2f, trim), {-1, 0, -3.9f}, -20);
    place(Barrier(4), {-4, 0, 0}, 0);
    engine::Object& doctor = *scene->CreateRoot("Doctor");
    doctor.SetPosition({-2.2f, 0, 2.2f});
    doctor.SetEuler({0, -90, 0});
    BuildPerson(doctor, {.role = Role::Doctor, .shirt = palette::kDoctorShirt});
    LookAt(glm::vec3(0, .6f, 0), 12);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
