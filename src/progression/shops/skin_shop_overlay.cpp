/*
 * Runs the skin screen on top of PlayerShopsManager, which holds ownership and selection. Opening
 * the screen, clicking a block and unlocking a skin all end in OnItemSelected, which marks the
 * block, saves the choice, rebuilds the preview and raises onSkinSelected. The buy button goes
 * through OfferRandomSkin, whose grant calls BuyRandom. The preview model belongs to the screen,
 * which destroys it on each new choice and on hiding.
 */
#include "progression/shops/skin_shop_overlay.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/animation/tweens.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/model_view.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "progression/shops/player_shops_manager.h"
#include "progression/widgets/universal_shop_block.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "services/ads/reward_offer.h"
#include "services/analytics/resource_events_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr const char* kTicketPlace = "reward_ingame_skin";
constexpr const char* kAdvertPlace = "reward_ingame_rvSkin";
/// The punch of a newly unlocked block: half again its size, two swings, over a second.
constexpr float kPunch = .5f;
constexpr float kPunchSwings = 2;
constexpr double kPunchSeconds = 1;

}  // namespace

void PunchShopEntry(engine::Object& block) {
    // The tween's callback runs later, so it holds a Ref and tests it instead of keeping the bare
    // reference.
    const engine::Ref<engine::Object> target(&block);
    // Stops a punch still running and restores the size, so that a repeat starts from 1 and not
    // from mid-swing.
    engine::tweens::Kill(block);
    block.SetLocalScale(1);
    engine::tweens::Float(
        block, [] { return 0.f; },
        [target](const float& t) {
            if (!target) return;
            // A sine of two full turns that fades out: at t = 0.125 the sine is 1 and the fade
            // 0.875, so the scale is 1 + 0.5 * 0.875 = 1.4375. At t = 1 the fade is 0 and the
            // block is back at 1.
            const float swing = std::sin(t * kPunchSwings * 2 * glm::pi<float>()) * (1 - t);
            target->SetLocalScale(1 + kPunch * swing);
        },
        1, kPunchSeconds)
        .SetEase(engine::Ease::Linear);
}

int UnlockRandomSkin(PlayerShopsManager& shops) {
    const std::vector<PlayerShopItem*> locked = shops.GetUnpurchasedItems(ShopType::Skin);
    // Also keeps the pick below from indexing an empty list.
    if (locked.empty()) return -1;
    const int pick = engine::World::Current().Rules().Range(0, static_cast<int>(locked.size()));
    const int id = locked[static_cast<size_t>(pick)]->id;
    shops.BuyItem(id, ShopType::Skin);
    return id;
}

void OfferRandomSkin(engine::Ref<engine::Object> closeButton, std::function<void()> buyRandom) {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    // With every skin owned there is nothing to give: no ticket is spent and no advert shown.
    if (!shops || shops->GetUnpurchasedItems(ShopType::Skin).empty()) return;
    // True only with no tickets left and an advert ready. The grant captures this value instead of
    // working it out again, so it reports the unlock event by the state at the press.
    const bool advert = GameParametersHub::BonusTickets() <= 0 && Kelvane::AdWrapper::Rewarded() &&
                        Kelvane::AdWrapper::Rewarded()->IsReady();
    // Copied into both callbacks, which may run after this function has returned, so it holds the
    // button by value and tests it.
    const auto showClose = [closeButton](bool visible) {
        if (closeButton) closeButton->SetActive(visible);
    };
    // The advert may not be closed under the player's finger.
    if (advert) showClose(false);
    OfferReward({.ticketPlace = kTicketPlace,
                 .advertPlace = kAdvertPlace,
                 .grant =
                     [buyRandom, showClose, advert] {
                         if (advert) ResourceEventsManager::OnUnlockAssistant(1);
                         buyRandom();
                         showClose(true);
                     },
                 .notReadyText = engine::Localization::Translate("notify_advNotReady"),
                 .finished = [showClose] { showClose(true); }});
}

engine::Object* MakeSkinPreview(const PlayerShopItem& item, engine::Object& parent) {
    if (item.prefabs.empty()) return nullptr;
    engine::World& world = engine::World::Current();
    const engine::Template* build = world.GetResources().FindTemplate(item.prefabs[0]);
    // An item without templates simply has no preview, but a path that finds no template is a data
    // error and throws.
    if (!build) throw std::runtime_error("no preview template at \"" + item.prefabs[0] + "\"");
    engine::Object* model = world.Instantiate(*build, &parent, "Preview");
    // Resets the local transform, so the model takes its parent's place, turn and size whatever
    // the template carries. In glm the quaternion's first argument is w, which makes this one the
    // identity.
    model->SetLocalPosition(glm::vec3(0));
    model->SetLocalRotation(glm::quat(1, 0, 0, 0));
    model->SetLocalScale(1);
    return model;
}

void SkinShopOverlay::Start() {
    GameParametersHub::onLanguageChanged().Subscribe(this, &SkinShopOverlay::OnLanguageChanged);
    for (const auto& block : items)
        if (block) block->onBuyButtonClicked.Subscribe(this, &SkinShopOverlay::OnItemSelected);
}

void SkinShopOverlay::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &SkinShopOverlay::OnLanguageChanged);
}

void SkinShopOverlay::OnStartShow() {
    if (shadow) shadow->SetActive(true);
    GameParametersHub::NeedToStopMoving();
    UpdateTexts();
    // Goes through the full selection, so opening the screen also builds the preview and raises
    // onSkinSelected for the skin already worn.
    if (PlayerShopsManager* shops = PlayerShopsManager::i())
        if (const PlayerShopItem* skin = shops->SelectedSkin()) OnItemSelected(skin->id);
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) {
        screens->HideUI<InGameScreen>();
        screens->HideUI("InGameBonusesOverlay");
    }
}

void SkinShopOverlay::OnStartHide() {
    if (shadow) shadow->SetActive(false);
    if (engine::Object* model = _lastModel.Get()) engine::Destroy(model);
    _lastModel = nullptr;
    // The view was given a bare pointer to the model, so it must let go of it as well.
    if (modelView) modelView->SetModel(nullptr);
}

// The in-game screens go when showing starts but return only when hiding has ended, so they do not
// come back over a shop that is still closing.
void SkinShopOverlay::OnEndHide() {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) {
        screens->ShowUI<InGameScreen>();
        screens->ShowUI("InGameBonusesOverlay");
    }
}

void SkinShopOverlay::UpdateTexts() {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    // Before configuration the stored levels are not read yet, and owned skins would show as
    // locked.
    if (!shops || !shops->Configured()) return;
    bool anyLocked = false;
    for (const auto& block : items)
        if (block && UpdateItemData(*block)) anyLocked = true;
    // With no locked block left there is nothing to unlock, so the button goes.
    if (buyAdButton) buyAdButton->SetActive(anyLocked);
}

bool SkinShopOverlay::UpdateItemData(UniversalShopBlock& block) {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    const PlayerShopItem* item = shops ? shops->GetItem(block.id, ShopType::Skin) : nullptr;
    if (!item) return false;
    // The skin with id 0 is shown unlocked whatever its level.
    const bool locked = item->currentLevel <= 0 && item->id != 0;
    block.SetLocked(locked, true);
    if (item->isSelected)
        block.Select();
    else
        block.Deselect();
    if (skinsIconsAtlas) block.SetIcon(*skinsIconsAtlas, item->sprite, false);
    return locked;
}

void SkinShopOverlay::OnItemSelected(int id) {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    if (!shops) return;
    PlayerShopItem* item = shops->GetItem(id, ShopType::Skin);
    // Only owned skins are worn; anything else is the first skin.
    if (!item || item->currentLevel <= 0) {
        if (shops->skinShopItems.empty()) return;
        item = &shops->skinShopItems.front();
        // The id must follow the replaced item, because the block marks and the saved selection
        // below go by id.
        id = item->id;
    }
    for (const auto& block : items) {
        if (!block) continue;
        if (block->id == id)
            block->Select();
        else
            block->Deselect();
    }
    shops->SelectItem(ShopType::Skin, id, true);
    SetModelPreview(*item);
    // Entry 0 is the preview template and entry 1 the in-game body. A skin with a single entry
    // changes the preview but raises nothing.
    if (item->prefabs.size() > 1) onSkinSelected.Raise(item->prefabs[1]);
}

void SkinShopOverlay::SetModelPreview(const PlayerShopItem& item) {
    // The old model goes first, so that two never stand under the parent together.
    if (engine::Object* old = _lastModel.Get()) engine::Destroy(old);
    _lastModel = nullptr;
    if (!modelParent) return;
    _lastModel = MakeSkinPreview(item, *modelParent);
    if (modelView && _lastModel) modelView->SetModel(_lastModel.Get());
}

void SkinShopOverlay::BuyRandom() {
    PlayerShopsManager* shops = PlayerShopsManager::i();
    // The id is -1 both without a manager and when every skin is owned; either way nothing changes
    // on screen.
    const int id = shops ? UnlockRandomSkin(*shops) : -1;
    if (id < 0) return;
    if (UniversalShopBlock* block = GetItem(id)) {
        block->SetLocked(false, true);
        PunchShopEntry(block->GetObject());
    }
    // Selecting comes before the refresh, which reads each item's isSelected. The refresh also
    // hides the buy button if this was the last locked skin.
    OnItemSelected(id);
    UpdateTexts();
}

void SkinShopOverlay::OnBuyAdButtonClicked() {
    // The grant may arrive after the screen is gone, so it goes through a Ref that is tested
    // first.
    const engine::Ref<SkinShopOverlay> self(this);
    OfferRandomSkin(closeButton, [self] {
        if (self) self->BuyRandom();
    });
}

UniversalShopBlock* SkinShopOverlay::GetItem(int id) const {
    for (const auto& block : items)
        if (block && block->id == id) return block.Get();
    return nullptr;
}

void SkinShopOverlay::ShowNotify(const std::string& text) {
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->ShowUI<NotifyOverlay>().SetText(text);
}
