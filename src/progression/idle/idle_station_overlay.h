#pragma once
// The window of an idle income station: its level, the next level for cash, and a ticket-or-advert offer
// that pays a fixed sum of cash. It stops the doctor while it is open.

#include <memory>
#include <string>

#include "progression/widgets/icon_info.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Text;
}
class IdleMoneyitemController;
class UniversalButton;

class IdleStationOverlay : public Torvik::UI::UIController {
public:
    static constexpr const char* kRewardedPlace = "reward_ingame_rvIdleUpgrade";

    // Set by the scene.
    engine::Ref<UniversalButton> _buyButton, _buyAdButton;
    std::shared_ptr<const IconAtlas> idleStationAtlas;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _icon;
    /// Shown in place of the two buttons at the top level.
    engine::Ref<engine::Object> _maxLevelFakeButton;

    void SetActiveIdlePoint(IdleMoneyitemController* idlePoint);
    IdleMoneyitemController* ActiveIdlePoint() const;
    void UpdateTexts();
    /// Wired with false to the buy button and true to the advert button.
    void OnUpgradeLevelBought(bool fromAd);
    void ShowNotify(const std::string& text);

protected:
    void OnStartShow() override;
    void OnStartHide() override;
    void OnEndHide() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnLanguageChanged() { UpdateTexts(); }

    engine::Ref<IdleMoneyitemController> _activeIdlePoint;
};
