#pragma once
// The money case window: the sum a picked-up case holds, paid for a bonus ticket or a rewarded advert. No
// other loot can be picked up while it is open.

#include "ui/screens/ui_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class MoneyCaseOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    engine::Ref<engine::Text> _rewardAdText;
    engine::Ref<engine::Button> _adButton;

    void OnAdButtonPressed();
    void UpdateTexts();
    /// The sum for the rooms opened now; 0 when the table has no entry for that count.
    static int Reward();
    /// Puts the sum for the rooms opened now into the wallet: what every money case window pays.
    static void PayReward();

protected:
    void OnStartShow() override;
    void OnEndHide() override;
};
