#pragma once
// The older upgrade shop of the template HUD: one entry per upgrade of the shop registry, with its name,
// icon, levels and price. An entry pays for itself and reports as its own; the panel then buys the level.

#include <string>
#include <vector>

#include "framework/inject/inject_members.h"
#include "progression/shops/player_shops_manager.h"
#include "template/panels/older_panel.h"

namespace Kelvane {

class ShopBlockController;

class UpgradesShopMenu : public OlderPanel {
public:
    // Set by the scene.
    std::vector<engine::Ref<ShopBlockController>> _shopBlocks;

    engine::Ref<PlayerShopsManager> playerShopsManager;
    static void Describe(Zelmora::Inject::InjectMembers<UpgradesShopMenu>& inject);

    UpgradesShopMenu& Show(const std::string& roomName);
    void HidePanel() { Hide(); }
    void UpdateTexts();
    void OnItemBought(int id);

protected:
    void InitializePanel() override;

private:
    void Start() override;
    void OnDestroy() override;

    std::string _activeRoom;
};

}  // namespace Kelvane
