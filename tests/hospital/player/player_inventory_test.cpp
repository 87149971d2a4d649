// The carry stack: items sit one on another and close the gap when one is used; pickups speed back to normal
// in a new level.

#include <gtest/gtest.h>

#include "hospital/hospital_fixture.h"
#include "hospital/medicine/takeable_item_controller.h"
#include "hospital/player/player_inventory_ui.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

// Starts a level and fills the doctor's hands through the inventory, then uses, drops or carries
// items over into a new level. Each item rests on the point of the one below it, so the order of
// the list is the order of the stack from the bottom up. The later fixture adds a drop button to
// the stage and checks its fading and its click against the same inventory.
class Carrying : public testing_support::HospitalTest {
protected:
    // The stand the items come from is made by the first call and found again by the next ones, so
    // all pickups in a test share one source.
    void Take(MedicineType type) {
        engine::Object* from = doctor->Parent()->FindChild("Stand");
        if (!from) from = doctor->Parent()->CreateChild("Stand");
        Inventory().TakeItem(*static_cast<MedicineItemsData&>(*catalogue).Find(type), *from);
    }
    // Index 0 is the bottom item. The indices shift when an item leaves, so a test takes its
    // references before it uses one.
    TakeableItemController& Item(int i) { return *Inventory().TakenItems()[static_cast<size_t>(i)]; }
};

TEST_F(Carrying, UsingTheMiddleItemLetsTheTopOneDownOntoItsPoint) {
    StartLevel();
    Take(MedicineType::Pill);
    Take(MedicineType::Tablet);
    Take(MedicineType::Bandage);
    // Lets the picked items finish their way to the hands, so that the positions read below are
    // those of a stack at rest.
    Seconds(0.3);
    TakeableItemController& bottom = Item(0);
    TakeableItemController& top = Item(2);
    const glm::vec3 middleAt = Item(1).GetObject().Position();
    Inventory().UseItem(Item(1), nullptr);
    ASSERT_EQ(Inventory().TakenItems().size(), 2u);
    EXPECT_EQ(top.GetObject().Parent(), bottom.pointToNextItem.Get());
    // Compared without a frame in between: the top item has to be in the freed place at once.
    EXPECT_NEAR(glm::distance(top.GetObject().Position(), middleAt), 0, 1e-4f);
    // The top item stood on the one just used; two frames would show whether it was destroyed
    // along with it.
    Frames(2);
    EXPECT_FALSE(top.GetObject().IsDestroyed());
}

TEST_F(Carrying, TheTopmostItemOfATypeIsUsedAndDroppingAllEmptiesTheHands) {
    StartLevel();
    int healed = 0;
    PlayerInventory::onPatientHealed().Subscribe([&healed] { ++healed; });
    Take(MedicineType::Pill);
    Take(MedicineType::Tablet);
    Take(MedicineType::Pill);
    EXPECT_TRUE(Inventory().IsItemTypeExistedOnHands(MedicineType::Tablet));
    EXPECT_TRUE(Movement().PlayerAnimator()->GetBool("handsNotEmpty"));
    Inventory().TryDropAllFromHands();
    EXPECT_TRUE(Inventory().TakenItems().empty());
    EXPECT_FALSE(Movement().PlayerAnimator()->GetBool("handsNotEmpty"));
    // Dropping three medicines heals nobody, so the event must stay silent.
    EXPECT_EQ(healed, 0);
}

TEST_F(Carrying, ANewLevelStartsAtTheNormalPickupSpeedAfterAVipDay) {
    GameParametersHub::Values().ingameBonus_vipDay_pickupSpeedMultiplier = 0.5f;
    StartLevel();
    Inventory().SetVipDayActivated(true);
    // The multiplier is reached without any zone at hand, so it is shared by all of them and can
    // outlive the level that set it.
    EXPECT_EQ(TakeableItemTriggerZone::fillMultiplier(), 0.5f);
    // A teleport: the level goes with its VIP day still on, and the next one starts.
    world->Scenes().UnloadAsync("Level");
    // Unloading takes some frames; the next line makes sure the old level is gone before a new one
    // starts.
    Frames(5);
    ASSERT_EQ(world->Scenes().Find("Level"), nullptr);
    StartLevel();
    EXPECT_EQ(TakeableItemTriggerZone::fillMultiplier(), 1);
}

}  // namespace

namespace {

class DropButtonOfItsOwn : public testing_support::HospitalTest {
protected:
    PlayerInventoryUI* ui = nullptr;
    engine::CanvasGroup* group = nullptr;

    void SetUp() override {
        HospitalTest::SetUp();
        StartLevel([this](engine::Object& stage, LevelLinkHub& hub) {
            engine::Object* button = stage.CreateChild("DropButton");
            button->AddComponent<engine::RectTransform>();
            group = &button->AddComponent<engine::CanvasGroup>();
            // The button begins invisible, so the first fade has the whole way from 0 to 1 to go.
            group->alpha = 0;
            ui = &stage.AddComponent<PlayerInventoryUI>();
            ui->dropButton = group;
            // A full second makes the fade easy to read: after 0.5 s the alpha should be near 0.5.
            ui->hideShowDuration = 1;
        });
    }
};

TEST_F(DropButtonOfItsOwn, StartsShrunkFadesInWhenShownAndOutWhenHidden) {
    EXPECT_NEAR(group->GetObject().LocalScale().x, 0, 1e-3f);
    ui->ShowDropUI();
    // The button can be pressed from the moment it is shown, while it is still fading in; hiding
    // it below turns that off just as early.
    EXPECT_TRUE(group->interactable);
    Seconds(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    Seconds(1);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_GT(group->GetObject().LocalScale().x, 0.9f);
    ui->HideDropUI();
    EXPECT_FALSE(group->interactable);
    Seconds(1.1);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_LT(group->GetObject().LocalScale().x, 0.1f);
}

// Calls the click's handler directly, so the button need not be shown first.
TEST_F(DropButtonOfItsOwn, AClickEmptiesTheHands) {
    engine::Object* from = doctor->Parent()->CreateChild("Stand");
    Inventory().TakeItem(*static_cast<MedicineItemsData&>(*catalogue).Find(MedicineType::Pill), *from);
    ASSERT_EQ(Inventory().TakenItems().size(), 1u);
    ui->OnDropClick();
    EXPECT_TRUE(Inventory().TakenItems().empty());
}

}  // namespace
