#pragma once
// The skin shop: the owned skins to choose from, the chosen one turning in a 3D preview, and a button that
// unlocks a random new skin for a ticket or an advert (skins are never sold for cash). The doctor's body
// follows onSkinSelected.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "progression/widgets/icon_info.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class ModelView;
}
struct PlayerShopItem;
class UniversalShopBlock;

class SkinShopOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    std::shared_ptr<const IconAtlas> skinsIconsAtlas;
    /// The backdrop shown while the screen is open.
    engine::Ref<engine::Object> shadow;
    /// Hidden while an advert plays.
    engine::Ref<engine::Object> closeButton;
    /// Unlocks a random skin.
    engine::Ref<engine::Object> buyAdButton;
    /// Where the preview model is made, and the element that draws it.
    engine::Ref<engine::Object> modelParent;
    engine::Ref<engine::ModelView> modelView;
    /// One per skin; a block's id is its skin's id.
    std::vector<engine::Ref<UniversalShopBlock>> items;

    /// Raised with the in-game body's template path of the chosen skin.
    engine::Event<std::string> onSkinSelected;

    void UpdateTexts();
    /// Whether the block came out locked.
    bool UpdateItemData(UniversalShopBlock& block);
    void OnItemSelected(int id);
    void SetModelPreview(const PlayerShopItem& item);
    void BuyRandom();
    void OnBuyAdButtonClicked();
    UniversalShopBlock* GetItem(int id) const;
    void ShowNotify(const std::string& text);

    engine::Object* PreviewModel() const { return _lastModel.Get(); }

protected:
    void OnStartShow() override;
    void OnStartHide() override;
    void OnEndHide() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged() { UpdateTexts(); }

    engine::Ref<engine::Object> _lastModel;
};

class PlayerShopsManager;

/// Shakes a newly unlocked shop entry: half again its size, two swings, over a second.
void PunchShopEntry(engine::Object& block);
/// Buys a skin picked at random among those never bought: its id, or -1 when every skin is owned.
int UnlockRandomSkin(PlayerShopsManager& shops);
/// The ticket-or-advert offer of a random skin, which every skin shop makes: the close button goes while
/// the advert plays, and the grant unlocks through buyRandom. Nothing is offered once every skin is owned.
void OfferRandomSkin(engine::Ref<engine::Object> closeButton, std::function<void()> buyRandom);
/// A skin's preview model, made from its preview template under the parent, at rest.
engine::Object* MakeSkinPreview(const PlayerShopItem& item, engine::Object& parent);
