/*
 * Builds people of the three roles and checks their measurements, meshes, joints and faces. Most
 * tests need no drawing: they walk the object tree under a person and read its mesh vertices or
 * flags. Body parts are found by the names in part, which other code must keep for these lookups
 * to work. The last test draws a close view of a doctor between two others and counts eye and skin
 * coloured pixels around the head. It skips itself when no picture can be made.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/models/people.h"
#include "content/models/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

class People : public testing_support::ModelView {
protected:
    // Each call adds a new root and earlier people stay in the scene. By default they all stand at
    // the origin, which does not disturb the measurements, since those look only under the object
    // they are given.
    engine::Object& Person(const PersonLook& look, glm::vec3 at = glm::vec3(0), float yaw = 0) {
        engine::Object& root = *scene->CreateRoot("Person");
        root.SetPosition(at);
        root.SetEuler({0, yaw, 0});
        BuildPerson(root, look);
        return root;
    }

    /// Lowest and highest world y of the meshes under the object.
    static std::pair<float, float> Heights(engine::Object& object) {
        // Vertices are taken to world space one by one, so the scale and the present turn of each
        // part count. That lets the same function measure a standing person and a single raised
        // limb.
        float lo = 1e9f, hi = -1e9f;
        object.ForEachInTree([&](engine::Object& o) {
            const auto* r = o.GetComponent<engine::MeshRenderer>();
            if (!r) return;
            for (const auto& v : r->mesh->vertices) {
                const float y = o.TransformPoint(v.position).y;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        });
        return {lo, hi};
    }

    // A mesh used by two parts is counted for each of them, so the sum is what the person costs to
    // draw rather than what is stored.
    static int Triangles(engine::Object& object) {
        int n = 0;
        object.ForEachInTree([&](engine::Object& o) {
            if (const auto* r = o.GetComponent<engine::MeshRenderer>())
                n += static_cast<int>(r->mesh->Triangles());
        });
        return n;
    }
};

TEST_F(People, StandOnTheFloorAtTheirHeightWithinTheirBudget) {
    struct Case {
        Role role;
        HairStyle hair;
        float scale;
        int budget;
    };
    // The doctor is the one case with a scale other than 1; it stretches both the expected height
    // and the tolerance below. His budget is larger too.
    const Case cases[] = {{Role::Patient, HairStyle::Short, 1, 1000},
                          {Role::Patient, HairStyle::Ponytail, 1, 1000},
                          {Role::Nurse, HairStyle::Bun, 1, 1000},
                          {Role::Doctor, HairStyle::Short, kDoctorScale, 1900}};
    for (const Case& c : cases) {
        engine::Object& person = Person({.role = c.role, .hair = c.hair});
        const auto [lo, hi] = Heights(person);
        EXPECT_NEAR(lo, 0, .01f) << static_cast<int>(c.role);
        EXPECT_NEAR(hi, kPersonHeight * c.scale, .08f * c.scale) << static_cast<int>(c.role);
        EXPECT_LE(Triangles(person), c.budget) << static_cast<int>(c.role);
        // The other tests use the parts they find without a null check, so a renamed or missing
        // part is reported by name here.
        for (std::string_view name : {part::kHips, part::kTorso, part::kHead, part::kLeftArm, part::kRightArm,
                                      part::kLeftLeg, part::kRightLeg})
            EXPECT_NE(person.FindDescendant(name), nullptr) << name;
    }
}

TEST_F(People, LimbsAreClosedSoTheirBackFacesAreSkipped) {
    for (Role role : {Role::Patient, Role::Nurse, Role::Doctor}) {
        engine::Object& person = Person({.role = role, .hair = HairStyle::Ponytail});
        // The check covers whatever hangs on a limb as well, so one open mesh such as a sleeve
        // would fail it.
        for (std::string_view name : {part::kLeftArm, part::kRightArm, part::kLeftLeg, part::kRightLeg})
            person.FindDescendant(name)->ForEachInTree([&](engine::Object& o) {
                const auto* r = o.GetComponent<engine::MeshRenderer>();
                if (!r) return;
                EXPECT_TRUE(r->mesh->closed) << static_cast<int>(role) << " " << name << " " << o.Name();
            });
    }
}

TEST_F(People, TurnTheirLimbsAboutTheJoints) {
    engine::Object& person = Person({});
    engine::Object& arm = *person.FindDescendant(part::kLeftArm);
    engine::Object& leg = *person.FindDescendant(part::kRightLeg);
    // The joint heights are read before the limbs turn. A limb's origin is its joint, so these
    // stay the reference for the raised pose.
    const float shoulder = arm.Position().y, hip = leg.Position().y;

    // Raised straight forward, an arm reaches no lower than its shoulder less its thickness; a leg kicked up
    // the same way leaves the floor.
    arm.SetLocalEuler({-90, 0, 0});
    // A turn of -90 about x carries a point .4 below the joint to .4 in front of it, along +z. The
    // last check asks for more than .3, which leaves a little room for where the shoulder sits.
    leg.SetLocalEuler({-90, 0, 0});
    EXPECT_GT(Heights(arm).first, shoulder - .12f);
    EXPECT_GT(Heights(leg).first, hip - .2f);
    EXPECT_GT(arm.TransformPoint({0, -.4f, 0}).z, .3f) << "the arm points forward";
}

TEST_F(People, TheDoctorShowsAFaceToTheCamera) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    AddMesh(*scene->CreateRoot("Floor"), "Plate", Plate({8, 8}, .02f, 1, palette::kHallFloor), {0, -.02f, 0});
    // Facing the camera, which looks along +X.
    engine::Object& doctor = Person({.role = Role::Doctor}, {0, 0, 0}, -90);
    Person({.role = Role::Nurse,
            .shirt = palette::kScrubs,
            .trousers = palette::kScrubs,
            .hair = HairStyle::Bun,
            .hairColor = palette::kHairDark},
           {.6f, 0, 1.2f}, -90);
    Person({.skin = palette::kSkinDark,
            .shirt = palette::kShirtYellow,
            .hair = HairStyle::Bob,
            .hairColor = palette::kHairGinger},
           {.6f, 0, -1.2f}, -90);
    // With 1.6 units across 414 pixels, a unit is about 259 pixels wide, against 39 in the usual
    // view. The pixel counts below hold only at this distance.
    LookAt({0, 1.9f, 0}, 1.6f);
    Frames(1);
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_DOCTOR_PICTURE");

    // Around the middle of the head, eyes (dark) and skin both show: hair and cap leave the face clear.
    engine::Object& head = *doctor.FindDescendant(part::kHead);
    // The bounds centre is in the head's own space, so it goes through the head's transform before
    // the camera projects it.
    const glm::vec3 centre = camera->WorldToScreenPoint(
        head.TransformPoint(head.GetComponent<engine::MeshRenderer>()->mesh->boundsCenter));
    int dark = 0, skin = 0;
    // The window is 100 x 80 pixels, 8000 in all: the face must fill over a tenth of it and the
    // eyes over 40 pixels.
    for (int y = static_cast<int>(centre.y) - 40; y < static_cast<int>(centre.y) + 40; ++y)
        for (int x = static_cast<int>(centre.x) - 50; x < static_cast<int>(centre.x) + 50; ++x) {
            const glm::ivec4 p = picture.At(x, y);
            if (p.x < 90 && p.y < 90 && p.z < 120) ++dark;
            // The upper limits on green and blue keep white cloth out: (240, 190, 150) counts as
            // skin, (255, 255, 255) does not.
            if (p.x > 220 && p.y > 160 && p.y < 225 && p.z > 120 && p.z < 200) ++skin;
        }
    EXPECT_GT(dark, 40) << "eyes";
    EXPECT_GT(skin, 800) << "a face";
}

}  // namespace
