#pragma once
// The older money-case panel of the template HUD: the sum a picked-up case holds, paid for a ticket or an
// advert. It pays what the live money case pays; its own are the fixed "Earn " prefix, the template's toast
// when no advert is ready and the report of a watched advert. Loot can be picked up again once it closes.

#include "engine/widgets/label.h"
#include "template/panels/older_panel.h"

namespace Kelvane {

class UIButtonTrigger;

class VIPCaseMenu : public OlderPanel {
public:
    static constexpr const char* kTicketPlace = "reward_ingame_moneyCase";
    static constexpr const char* kAdvertPlace = "reward_ingame_rvMoneyCase";

    // Set by the scene.
    engine::Ref<engine::widgets::Label> _rewardAdText;
    engine::Ref<UIButtonTrigger> _adButton;

    void ShowPanel();
    void HidePanel();
    void UpdateTexts();
    void OnAdButtonPressed();

private:
    void Start() override;
};

}  // namespace Kelvane
