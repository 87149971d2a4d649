#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "content/models/beds.h"
#include "content/models/medicine.h"
#include "content/models/shapes.h"
#include "engine/core/enum_names.h"
#include "engine/scene/object.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

constexpr MedicineType kLevel0[] = {MedicineType::Bandage,        MedicineType::Tablet,  MedicineType::Pill,
                                    MedicineType::Mixture,        MedicineType::Syringe, MedicineType::Saw,
                                    MedicineType::SurgicalBandage};

struct Box {
    glm::vec3 lo{1e9f}, hi{-1e9f};
};
Box Bounds(const Model& model) {
    Box box;
    for (const auto& v : model.Data().vertices) {
        box.lo = glm::min(box.lo, v.position);
        box.hi = glm::max(box.hi, v.position);
    }
    return box;
}

// A carried item sits on the one below it and is the icon of the need bubble, which shows it half as large
// again inside a disc of .58: it must keep to its slot of the stack and to the disc.
TEST(MedicineItems, EachHasItsOwnLookAndFitsTheStackAndTheBubble) {
    std::set<size_t> looks;
    for (MedicineType type : kLevel0) {
        const Model item = MedicineItem(type);
        const Box box = Bounds(item);
        const std::string name(engine::EnumName(type));
        EXPECT_GE(box.lo.y, -.01f) << name;
        EXPECT_LE(box.lo.y, .03f) << name << " rests on the item below";
        EXPECT_LE(box.hi.y, kMedicineItemHeight + .01f) << name << " keeps under the next item";
        EXPECT_LE(box.hi.x - box.lo.x, .4f) << name;
        EXPECT_LE(box.hi.z - box.lo.z, .4f) << name;
        EXPECT_GT(box.hi.y - box.lo.y, kMedicineItemHeight * .5f) << name << " reads from the side";
        looks.insert(item.Data().vertices.size());
    }
    EXPECT_EQ(looks.size(), std::size(kLevel0)) << "no two medicines look the same";
}

class MedicineView : public testing_support::ModelView {};

TEST_F(MedicineView, Gallery) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    if (!std::getenv("BEDSIDE_PICTURE")) GTEST_SKIP() << "a picture to look at, drawn when asked";
    camera->background = engine::Color::Hex("B4ECF5");
    float z = 4.2f;
    for (MedicineType type : kLevel0) {
        // A stand, a stack of three as the doctor carries it, and the need bubble over a bunk.
        AddMesh(*scene->CreateRoot("Stand"), "Model", MedicineStand(type, palette::kWallTrim), {3, 0, z})
            .SetEuler({0, -90, 0});
        for (int i = 0; i < 3; ++i)
            AddMesh(*scene->CreateRoot("Item"), "Model", MedicineItem(type),
                    {0, 1 + static_cast<float>(i) * kMedicineItemHeight, z})
                .SetEuler({0, -90, 0});
        engine::Object* bunk = scene->CreateRoot("Bunk");
        bunk->SetPosition({-2.5f, 0, z});
        bunk->SetEuler({0, -90, 0});
        engine::Object* bubble = bunk->CreateChild("Statuses");
        bubble->SetLocalPosition({0, 2.1f, -.55f});
        bubble->SetLocalEuler({-40, 0, 0});
        bubble->SetLocalScale(1.25f);
        AddMesh(*bubble, "Bubble", SpeechBubble());
        AddMesh(*bubble, "Icon", MedicineItem(type), {0, -.1f, .16f}).SetLocalScale(1.5f);
        z -= 1.4f;
    }
    LookAt(glm::vec3(0, .6f, 0));
    picture.Draw(*world);
    picture.WriteIfAsked("BEDSIDE_PICTURE");
}

}  // namespace
