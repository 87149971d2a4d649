/*
 * Mirrors the shop registry, which knows the skins that are owned and selected, onto the panel's
 * entries. Start injects the registry and listens to the entries. A press on an entry, the opening
 * of the panel and a random unlock all lead to OnItemSelected, which marks the entries, tells the
 * registry, rebuilds the preview and announces the body to wear. UpdateTexts redraws locks and
 * icons and decides whether the unlock button is needed.
 */
#include "template/shops/skin_shop_menu.h"

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "progression/shops/skin_shop_overlay.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/panels/older_panel.h"
#include "template/shops/shop_block_controller.h"
#include "template/widgets/tween_extensions.h"
#include "ui/overlays/live_overlays.h"

namespace Kelvane {

void SkinShopMenu::Describe(Zelmora::Inject::InjectMembers<SkinShopMenu>& inject) {
    inject.Field(&SkinShopMenu::playerShopsManager);
}

void SkinShopMenu::Start() {
    Zelmora::Inject::ZelInject::Inject(*this);
    GameParametersHub::onLanguageChanged().Subscribe(this, &SkinShopMenu::OnLanguageChanged);
    for (const auto& item : items) {
        if (!item) continue;
        // A press on an entry arrives here as a purchase. With the price of zero set below, the
        // entry's balance test passes even for a player with no money.
        item->onBought.Subscribe(this, &SkinShopMenu::OnItemSelected);
        // Skins are never sold for cash: an entry's button chooses it.
        item->UpdateCost(0);
    }
}

void SkinShopMenu::OnDestroy() {
    GameParametersHub::onLanguageChanged().Unsubscribe(this, &SkinShopMenu::OnLanguageChanged);
    // The entries go with the panel: nobody is left listening to them.
    for (const auto& item : items)
        if (item) item->onBought.Clear();
}

void SkinShopMenu::Fade(float from, float to, float seconds, engine::Ease ease) {
    Initialize();
    // A fade still running is stopped first, or a Hide soon after a Show would leave two tweens
    // writing the same alpha.
    _tweenAlpha.Kill();
    if (engine::widgets::Widget* widget = _widget.Get())
        _tweenAlpha = UIWidgetExtension::DoAlpha(*widget, from, to, seconds).SetEase(ease);
}

void SkinShopMenu::Show(const std::string&) {
    // The panel counts as open from the start, so Hide has to run once before the first Show takes
    // effect.
    if (_isOpened) return;
    _isOpened = true;
    if (shadow) shadow->SetActive(true);
    _touchGate.SetTouchable(GetObject(), true);
    GameParametersHub::NeedToStopMoving();
    Fade(0, 1, OlderPanel::kShowSeconds, engine::Ease::OutSine);
    UpdateTexts();
    // Hide destroyed the preview, so choosing the last skin again rebuilds it. This can also raise
    // onSkinSelected for a skin already worn, so listeners must accept repeats.
    if (PlayerShopsManager* shops = playerShopsManager.Get())
        OnItemSelected(shops->LastSelectedSkinShopItem());
}

void SkinShopMenu::Hide() {
    if (!_isOpened) return;
    _isOpened = false;
    if (shadow) shadow->SetActive(false);
    _touchGate.SetTouchable(GetObject(), false);
    Fade(1, 0, OlderPanel::kHideSeconds, engine::Ease::OutCubic);
    if (engine::Object* model = _lastModel.Get()) engine::Destroy(model);
    _lastModel = nullptr;
}

SkinShopMenu& SkinShopMenu::UpdateTexts() {
    PlayerShopsManager* shops = playerShopsManager.Get();
    if (!shops || !shops->Configured()) return *this;
    bool anyLocked = false;
    for (const auto& item : items)
        if (item && UpdateItemData(*item)) anyLocked = true;
    // The button goes once no entry is locked, as there is nothing left to unlock.
    if (buyAdButton) buyAdButton->SetActive(anyLocked);
    return *this;
}

bool SkinShopMenu::UpdateItemData(ShopBlockController& item) {
    PlayerShopsManager* shops = playerShopsManager.Get();
    const PlayerShopItem* skin = shops ? shops->GetItem(item.ID(), ShopType::Skin) : nullptr;
    // An entry unknown to the registry counts as not locked, so it cannot keep the unlock button
    // visible.
    if (!skin) return false;
    // Level 0 means not owned; from level 1 on the skin can be worn.
    const bool locked = skin->currentLevel <= 0;
    if (locked)
        item.Lock(false);
    else
        item.Unlock(false);
    if (skin->isSelected)
        item.Select();
    else
        item.Deselect();
    item.SetSprite(skin->sprite);
    return locked;
}

void SkinShopMenu::OnItemSelected(int id) {
    PlayerShopsManager* shops = playerShopsManager.Get();
    const PlayerShopItem* owned = shops ? shops->GetItem(id, ShopType::Skin) : nullptr;
    // Only an owned skin is worn: a locked entry chooses nothing.
    if (!owned || owned->currentLevel <= 0) return;
    for (const auto& item : items) {
        if (!item) continue;
        if (item->ID() == id)
            item->Select();
        else
            item->Deselect();
    }
    PlayerShopItem* skin = shops->SelectItem(ShopType::Skin, id, true);
    if (!skin) return;
    SetModelPreview(*skin);
    // The second prefab is the body worn in the game. A skin with a single prefab changes the
    // preview but raises nothing.
    if (skin->prefabs.size() > 1) onSkinSelected.Raise(skin->prefabs[1]);
}

void SkinShopMenu::SetModelPreview(const PlayerShopItem& item) {
    // The old model goes before the parent is tested, and the reference is cleared, so no earlier
    // skin stays on show when a new preview cannot be made.
    if (engine::Object* old = _lastModel.Get()) engine::Destroy(old);
    _lastModel = nullptr;
    if (!modelParent) return;
    if (engine::Object* model = MakeSkinPreview(item, *modelParent)) {
        model->SetLocalScale(kPreviewScale);
        _lastModel = model;
    }
}

void SkinShopMenu::BuyRandom() {
    PlayerShopsManager* shops = playerShopsManager.Get();
    // A negative id means that nothing was unlocked, and a missing registry is treated the same
    // way.
    const int id = shops ? UnlockRandomSkin(*shops) : -1;
    if (id < 0) return;
    if (ShopBlockController* item = GetItem(id)) {
        item->Unlock(true);
        PunchShopEntry(item->GetObject());
    }
    // This relies on the registry already holding the skin as owned, because OnItemSelected
    // ignores level 0. The redraw after it removes the unlock button if this was the last locked
    // skin.
    OnItemSelected(id);
    UpdateTexts();
}

void SkinShopMenu::OnBuyAdButtonClicked() {
    // The grant may run after the panel is gone, so it holds a reference and tests it.
    const engine::Ref<SkinShopMenu> self(this);
    OfferRandomSkin(closeButton, [self] {
        if (self) self->BuyRandom();
    });
}

ShopBlockController* SkinShopMenu::GetItem(int id) const {
    for (const auto& item : items)
        if (item && item->ID() == id) return item.Get();
    return nullptr;
}

void SkinShopMenu::ShowNotify(const std::string& text) {
    NotifyOverlay::Toast(text);
}

}  // namespace Kelvane
