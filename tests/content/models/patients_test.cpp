#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "content/models/patients.h"
#include "content/tables/game_tables.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "hospital/rooms/game_model.h"
#include "hospital/rooms/model_container.h"
#include "hospital/rooms/room_model.h"
#include "model_view.h"
#include "shell/level/levels_preset.h"
#include "support/picture.h"

using namespace content::models;

namespace {

constexpr float kFaceCamera = -90;  // the camera looks along +x
constexpr engine::Color kBackdrop = engine::Color::Hex("FFE9C2");

struct Room {
    std::string name;
    std::vector<MedicineType> cures;
};

/// Every room of the world table, with the medicines that cure its patients.
const std::vector<Room>& Rooms() {
    static const std::vector<Room> rooms = [] {
        const auto tables = content::ReadGameTables(app::GameApp::DefaultAssets() / "tables",
                                                    std::make_shared<LevelsPreset>());
        std::vector<Room> all;
        for (const RoomModel* room : tables.world->gameModel.Rooms())
            all.push_back({room->identifier, room->medicineTypes});
        return all;
    }();
    return rooms;
}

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

    /// A patient of the room walking towards the camera, or lying face up (turned onto his back).
    engine::Object& Posed(const Room& room, bool lying) {
        engine::Object& patient = Patient(room, {0, lying ? .6f : 0, 0});
        patient.SetEuler({lying ? -90.f : 0, kFaceCamera, 0});
        return patient;
    }

    /// Pixels of the picture whose colour `change` moves by more than a faint shade.
    template <class Change>
    int PixelsChangedBy(testing_support::Picture& picture, Change change) {
        picture.Draw(*world);
        const auto before = Pixels(picture);
        change();
        picture.Draw(*world);
        const auto after = Pixels(picture);
        int n = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            const glm::ivec4 d = glm::abs(before[i] - after[i]);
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

TEST_F(Ailments, EachCureOfEveryRoomHasItsOwnHiddenAilmentOnTheBody) {
    ASSERT_EQ(Rooms().size(), 12u);
    for (const Room& room : Rooms()) {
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
            EXPECT_LE(renderer->mesh->Triangles(), 600u)
                << room.name << " " << AilmentName(cure) << ": a patient is seen small";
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
    for (const bool lying : {false, true})
        for (const Room& room : Rooms())
            for (MedicineType cure : room.cures) {
                engine::Object& patient = Posed(room, lying);
                engine::Object& ailment = *patient.FindDescendant(AilmentName(cure));
                EXPECT_GE(PixelsChangedBy(picture, [&] { ailment.SetActive(true); }), 45)
                    << (lying ? "lying " : "standing ") << room.name << " " << AilmentName(cure);
                patient.SetActive(false);
            }
}

// A VIP patient and a patient of the VIP day must stand out from an ordinary one in a crowd, standing and
// lying, by more than most ailments do.
TEST_F(Ailments, VipAndVipDayPatientsStandOutAtTheGamesCamera) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    camera->background = kBackdrop;
    LookAt(glm::vec3(0, .9f, 0));
    struct Dress {
        const char* name;
        void (*dress)(engine::Object&);
    };
    for (const bool lying : {false, true})
        for (const Dress dress : {Dress{"VIP", DressAsVip}, Dress{"VIP day", DressForVipDay}}) {
            engine::Object& patient = Posed(Rooms().front(), lying);
            EXPECT_GE(PixelsChangedBy(picture, [&] { dress.dress(patient); }), 150)
                << dress.name << (lying ? " lying" : " standing");
            patient.SetActive(false);
        }
}

// Each level's ailments in a row, standing and, in front, lying face up, at the game's scale.
TEST_F(Ailments, Gallery) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    if (!std::getenv("BEDSIDE_PICTURE")) GTEST_SKIP() << "a picture to look at, drawn when asked";
    camera->background = kBackdrop;
    constexpr int kRoomsPerLevel = 3;
    constexpr float kPitch = 1.25f, kRowPitch = 4.2f, kLyingAhead = 2;
    for (size_t r = 0; r < Rooms().size(); r += kRoomsPerLevel) {
        std::vector<std::pair<const Room*, MedicineType>> row;
        for (size_t i = r; i < r + kRoomsPerLevel && i < Rooms().size(); ++i)
            for (MedicineType cure : Rooms()[i].cures) row.emplace_back(&Rooms()[i], cure);
        const float x = 7.4f - static_cast<float>(r / kRoomsPerLevel) * kRowPitch;
        float z = -kPitch * static_cast<float>(row.size() - 1) * .5f;
        for (const auto& [room, cure] : row) {
            engine::Object& standing = Patient(*room, {x, 0, z});
            standing.FindDescendant(AilmentName(cure))->SetActive(true);
            engine::Object& lying = Patient(*room, {x - kLyingAhead, .6f, z});
            lying.SetEuler({-90, kFaceCamera, 0});
            lying.FindDescendant(AilmentName(cure))->SetActive(true);
            z += kPitch;
        }
    }
    // Last, a plain patient, a VIP and one of the VIP day.
    const float x = 7.4f - static_cast<float>(Rooms().size() / kRoomsPerLevel) * kRowPitch;
    Patient(Rooms().front(), {x, 0, kPitch});
    DressAsVip(Patient(Rooms().front(), {x, 0, 0}));
    DressForVipDay(Patient(Rooms().front(), {x, 0, -kPitch}));
    LookAt(glm::vec3(0, .6f, 0));
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
