/*
 * Builds small levels around a LevelLinkHub and looks their parts up again: modules and parameters
 * by exact type, multitons by type and key. The lists are filled while the level is being
 * instantiated, and the lookups work as soon as that returns, with no frame run in between. A hub
 * whose lists hold a duplicate does not take over as the current one.
 */
#include "shell/level/level_link_hub.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class Module : public engine::Behaviour {};
class DerivedModule : public Module {};
struct Costs : engine::Asset {};

class Room : public engine::Behaviour, public IMultiton {
public:
    std::string roomName;
    std::string GetMultitoneKey() const override { return roomName; }
};
// Shares the key "Trauma" with a Room, to show that keys are kept apart by type.
class Staff : public engine::Behaviour, public IMultiton {
public:
    std::string GetMultitoneKey() const override { return "Trauma"; }
};

class LevelLinkHubTest : public testing_support::WorldTest {
protected:
    LevelLinkHub& Build(const std::function<void(LevelLinkHub&, engine::Object&)>& fill) {
        // The callback adds the hub before its modules and rooms, so the lists must be complete
        // when it returns, room names included.
        engine::Object* level = world->Instantiate([&](engine::Object& root) {
            auto& hub = root.AddComponent<LevelLinkHub>();
            fill(hub, root);
        });
        return *level->GetComponent<LevelLinkHub>();
    }
};

TEST_F(LevelLinkHubTest, FindsByExactTypeAndKey) {
    Room* trauma = nullptr;
    LevelLinkHub& hub = Build([&](LevelLinkHub& h, engine::Object& root) {
        h.modules = {&root.AddComponent<DerivedModule>()};
        h.parameters = {std::make_shared<Costs>()};
        trauma = &root.CreateChild("Trauma")->AddComponent<Room>();
        trauma->roomName = "Trauma";
        auto& surgery = root.CreateChild("Surgery")->AddComponent<Room>();
        surgery.roomName = "Surgery";
        auto& plain = root.CreateChild("Plain")->AddComponent<Module>();
        h.multitons = {trauma, &plain, &surgery};  // one that is not a multiton is skipped quietly
    });
    EXPECT_EQ(LevelLinkHub::i(), &hub);
    EXPECT_NE(hub.GetModule<DerivedModule>(), nullptr);
    EXPECT_EQ(hub.GetModule<Module>(), nullptr) << "a subclass is not found by its base type";
    EXPECT_NE(hub.GetParameters<Costs>(), nullptr);
    EXPECT_EQ(hub.GetMultitonInstance<Room>("Trauma"), trauma);
    EXPECT_EQ(hub.GetMultitonInstance<Staff>("Trauma"), nullptr) << "a key of another type's table";
    ASSERT_NE(hub.GetAllMultitonInstances<Room>(), nullptr);
    // Second in the list's own order, not sorted by key; the plain module between the two rooms
    // takes no place.
    EXPECT_EQ(hub.GetAllMultitonInstances<Room>()->at(1).first, "Surgery");
    EXPECT_EQ(world->TargetFrameRate(), 60);
}

TEST_F(LevelLinkHubTest, ADuplicateStopsIndexingAndKeepsThePreviousHub) {
    LevelLinkHub& first = Build([](LevelLinkHub&, engine::Object&) {});
    LevelLinkHub& second = Build([](LevelLinkHub& h, engine::Object& root) {
        h.modules = {&root.AddComponent<Module>(), &root.CreateChild("Twin")->AddComponent<Module>()};
    });
    EXPECT_EQ(LevelLinkHub::i(), &first);
    // The first of the twins was indexed before the second stopped the work, so this hub still
    // answers for it.
    EXPECT_NE(second.GetModule<Module>(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("two modules of type Module"), std::string::npos);
}

}  // namespace
