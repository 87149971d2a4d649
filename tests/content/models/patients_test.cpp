#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "content/models/patients.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

constexpr float kFaceCamera = -90;  // the camera looks along +x
constexpr engine::Color kBackdrop = engine::Color::Hex("FFE9C2");

struct Room {
    const char* name;
    std::vector<MedicineType> cures;
};
const Room kLevel0[] = {{"Trauma", {MedicineType::Bandage, MedicineType::Tablet}},
                        {"Infection", {MedicineType::Pill, MedicineType::Mixture, MedicineType::Syringe}},
                        {"Surgery", {MedicineType::Saw, MedicineType::SurgicalBandage}}};

class Ailments : public testing_support::ModelView {
protected:
    engine::Object& Patient(const Room& room, glm::vec3 at, float yaw = kFaceCamera) {
        engine::Object& root = *scene->CreateRoot("Patient");
        root.SetPosition(at);
        root.SetEuler({0, yaw, 0});
        BuildPatientBody(root, {.skin = palette::kSkinTan, .shirt = palette::kShirtYellow}, room.name,
                         room.cures);
        return root;
    }

    /// Pixels whose colour moved by more than a faint shade between two drawings.
    static int Changed(const std::vector<glm::ivec4>& a, const std::vector<glm::ivec4>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            const glm::ivec4 d = glm::abs(a[i] - b[i]);
            if (d.x + d.y + d.z > 40) ++n;
        }
        return n;
    }

    static std::vector<glm::ivec4> Pixels(const testing_support::Picture& picture) {
        std::vector<glm::ivec4> pixels;
        for (int y = 0; y < kScreen.y; ++y)
            for (int x = 0; x < kScreen.x; ++x) pixels.push_back(picture.At(x, y));
        return pixels;
    }
};

TEST_F(Ailments, EachCureOfTheFirstLevelHasItsOwnHiddenAilmentOnTheBody) {
    for (const Room& room : kLevel0) {
        engine::Object& patient = Patient(room, glm::vec3(0));
        std::vector<size_t> looks;
        for (MedicineType cure : room.cures) {
            engine::Object* ailment = patient.FindDescendant(AilmentName(cure));
            ASSERT_NE(ailment, nullptr) << room.name << " " << AilmentName(cure);
            EXPECT_FALSE(ailment->ActiveSelf()) << "hidden until the patient falls ill";
            EXPECT_NE(ailment->Parent(), &patient) << "rides on a part of the body";
            const auto* renderer = ailment->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            looks.push_back(renderer->mesh->vertices.size());
            EXPECT_LE(renderer->mesh->Triangles(), 600u) << AilmentName(cure) << ": a patient is seen small";
        }
        for (size_t i = 0; i < looks.size(); ++i)
            for (size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_NE(looks[i], looks[j]) << room.name << ": two ailments look the same";
        patient.SetActive(false);
    }
}

// Through the game's camera a patient is about 40 pixels wide: each ailment must change a patch of him that a
// player sees (45 pixels is a blot of 7 x 7), walking towards the camera and lying face up.
TEST_F(Ailments, ReadAtTheGamesCamera) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    camera->background = kBackdrop;
    LookAt(glm::vec3(0, .9f, 0));
    struct Pose {
        const char* name;
        float pitch;  // a lying patient is turned onto his back
    };
    for (const Pose pose : {Pose{"standing", 0}, Pose{"lying", -90}})
        for (const Room& room : kLevel0)
            for (MedicineType cure : room.cures) {
                engine::Object& patient = Patient(room, {0, pose.pitch == 0 ? 0 : .6f, 0});
                patient.SetEuler({pose.pitch, kFaceCamera, 0});
                engine::Object& ailment = *patient.FindDescendant(AilmentName(cure));
                picture.Draw(*world);
                const auto well = Pixels(picture);
                ailment.SetActive(true);
                picture.Draw(*world);
                const int changed = Changed(well, Pixels(picture));
                EXPECT_GE(changed, 45) << pose.name << " " << room.name << " " << AilmentName(cure);
                patient.SetActive(false);
            }
}

TEST_F(Ailments, Gallery) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    if (!std::getenv("BEDSIDE_PICTURE")) GTEST_SKIP() << "a picture to look at, drawn when asked";
    camera->background = kBackdrop;
    float z = -3.6f;
    for (const Room& room : kLevel0)
        for (MedicineType cure : room.cures) {
            engine::Object& standing = Patient(room, {1.2f, 0, z});
            standing.FindDescendant(AilmentName(cure))->SetActive(true);
            engine::Object& lying = Patient(room, {-1.2f, .6f, z});
            lying.SetEuler({-90, kFaceCamera, 0});
            lying.FindDescendant(AilmentName(cure))->SetActive(true);
            z += 1.2f;
        }
    LookAt(glm::vec3(0, .6f, 0));
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
