#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "content/models/beds.h"
#include "content/models/medicine.h"
#include "content/models/shapes.h"
#include "engine/core/enum_names.h"
#include "engine/scene/object.h"
#include "model_view.h"
#include "support/picture.h"

using namespace content::models;

namespace {

std::vector<MedicineType> AllMedicines() {
    std::vector<MedicineType> all;
    all.reserve(engine::EnumNames<MedicineType>::values.size());
    for (const auto& [type, name] : engine::EnumNames<MedicineType>::values) all.push_back(type);
    return all;
}

using testing_support::Bounds;
using testing_support::Box;

// What tells two items apart at a glance: their shape (counted in vertices) and their colours.
std::tuple<size_t, int, int, int> Look(const Model& item) {
    glm::vec3 sum(0);
    for (const auto& v : item.Data().vertices) sum += glm::vec3(v.color);
    sum /= static_cast<float>(item.Data().vertices.size());
    return {item.Data().vertices.size(), static_cast<int>(std::round(sum.x * 20)),
            static_cast<int>(std::round(sum.y * 20)), static_cast<int>(std::round(sum.z * 20))};
}

// A carried item sits on the one below it and is the icon of the need bubble, which shows it half as large
// again inside a disc of .58: it must keep to its slot of the stack and to the disc. Stands repeat an item
// a dozen times, and a level shows a stand for each medicine of its rooms, so an item is cheap.
TEST(MedicineItems, EachHasItsOwnLookAndFitsTheStackAndTheBubble) {
    constexpr size_t kItemTriangles = 380;
    constexpr size_t kStandTriangles = 4000;
    std::set<std::tuple<size_t, int, int, int>> looks;
    for (MedicineType type : AllMedicines()) {
        const Model item = MedicineItem(type);
        const Box box = Bounds(item);
        const std::string name(engine::EnumName(type));
        EXPECT_GE(box.lo.y, -.01f) << name;
        EXPECT_LE(box.lo.y, .03f) << name << " rests on the item below";
        EXPECT_LE(box.hi.y, kMedicineItemHeight + .01f) << name << " keeps under the next item";
        EXPECT_LE(box.hi.x - box.lo.x, .4f) << name;
        EXPECT_LE(box.hi.z - box.lo.z, .4f) << name;
        EXPECT_GT(box.hi.y - box.lo.y, kMedicineItemHeight * .5f) << name << " reads from the side";
        EXPECT_LE(item.Triangles(), kItemTriangles) << name;
        EXPECT_LE(MedicineStand(type, palette::kWallTrim).Triangles(), kStandTriangles) << name;
        EXPECT_TRUE(looks.insert(Look(item)).second) << name << " looks like another medicine";
    }
}

class MedicineView : public testing_support::ModelView {
protected:
    /// Each item as a stand, a stack of three as the doctor carries it, and the need bubble over a bunk, in
    /// columns `pitch` apart; `stands` leaves out the stands when false. Returns the roots laid.
    std::vector<engine::Object*> Lay(std::span<const MedicineType> types, float pitch, bool stands) {
        std::vector<engine::Object*> roots;
        float z = pitch * static_cast<float>(types.size() - 1) * .5f;
        for (MedicineType type : types) {
            if (stands) {
                roots.push_back(scene->CreateRoot("Stand"));
                AddMesh(*roots.back(), "Model", MedicineStand(type, palette::kWallTrim), {3, 0, z})
                    .SetEuler({0, -90, 0});
            }
            for (int i = 0; i < 3; ++i) {
                roots.push_back(scene->CreateRoot("Item"));
                AddMesh(*roots.back(), "Model", MedicineItem(type),
                        {0, 1 + static_cast<float>(i) * kMedicineItemHeight, z})
                    .SetEuler({0, -90, 0});
            }
            engine::Object* bunk = scene->CreateRoot("Bunk");
            roots.push_back(bunk);
            bunk->SetPosition({stands ? -2.5f : 1.4f, 0, z});
            bunk->SetEuler({0, -90, 0});
            engine::Object* bubble = bunk->CreateChild("Statuses");
            bubble->SetLocalPosition({0, 2.1f, -.55f});
            bubble->SetLocalEuler({-40, 0, 0});
            bubble->SetLocalScale(1.25f);
            AddMesh(*bubble, "Bubble", SpeechBubble());
            AddMesh(*bubble, "Icon", MedicineItem(type), {0, -.1f, .16f}).SetLocalScale(1.5f);
            z -= pitch;
        }
        return roots;
    }
};

// BEDSIDE_PICTURE=PATH draws the medicines seven at a time at the game's camera (PATH-items-N.png) and close
// up (PATH-close-N.png).
TEST_F(MedicineView, Gallery) {
    testing_support::Picture picture;
    if (!picture.Ok()) GTEST_SKIP() << picture.Error();
    const char* path = std::getenv("BEDSIDE_PICTURE");
    if (!path) GTEST_SKIP() << "a picture to look at, drawn when asked";
    camera->background = engine::Color::Hex("B4ECF5");
    const std::vector<MedicineType> all = AllMedicines();
    constexpr size_t kPerPicture = 7;
    for (size_t first = 0; first < all.size(); first += kPerPicture) {
        const std::span<const MedicineType> some(all.data() + first,
                                                 std::min(kPerPicture, all.size() - first));
        const std::string n = std::to_string(first / kPerPicture);
        for (const bool close : {false, true}) {
            const std::vector<engine::Object*> laid = Lay(some, close ? .6f : 1.4f, !close);
            LookAt(glm::vec3(close ? .6f : 0, close ? 1.4f : .6f, 0), close ? 4.4f : kUnitsAcross);
            picture.Draw(*world);
            picture.Write(std::string(path) + (close ? "-close-" : "-items-") + n + ".png");
            for (engine::Object* root : laid) root->SetActive(false);
        }
    }
}

}  // namespace
