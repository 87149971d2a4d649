#pragma once
// The upgrade shop: one block per upgrade, bought level by level for cash or by the ticket-or-advert rule.
// It follows the wallet while it is shown.

#include <memory>
#include <string>
#include <vector>

#include "progression/widgets/icon_info.h"
#include "ui/screens/ui_controller.h"

class PlayerShopsManager;
class UniversalShopBlock;

class PlayerShopOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    std::shared_ptr<const IconAtlas> _playerShopAtlas;
    /// One per upgrade; a block's id is its item's id.
    std::vector<engine::Ref<UniversalShopBlock>> _shopBlocks;

    void UpdateTexts();
    void OnItemBought(int id);
    void OnAdItemBought(int id);
    void ShowNotify(const std::string& text);

protected:
    void OnStartShow() override;
    void OnStartHide() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged() { UpdateTexts(); }
};

/// "Lv. 3": a shop level as the shop screens show it.
std::string ShopLevelLabel(const std::string& level);
/// A shop price as the shop screens show it: free at 0, the top level's word at the largest integer.
std::string ShopPriceText(int cost);
