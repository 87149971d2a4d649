#pragma once
// The older booster button of the template HUD: it slides in with its editor-made position tween, shows a
// ticket while the player holds one and an advert otherwise, and tells its booster that it was pressed.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/tweeners.h"

namespace Kelvane {

class InGameBonusController : public engine::Behaviour {
public:
    // Set by the scene.
    /// The booster's name ("RS", "VipDay"), by which the HUD finds the button.
    std::string bonusName;
    engine::Ref<engine::widgets::PositionTween> buttonTween;
    engine::Ref<engine::widgets::SpriteWidget> adSprite, ticketSprite;
    /// Raised with whether the press is to be paid, by an advert or a ticket.
    engine::Event<bool> onPressed;

    /// The argument is not used: the icons follow the ticket count.
    void Show(bool withAd);
    void Hide();
    /// Wired to the button.
    void OnPressed();
    void UpdateIconsState();

private:
    void Start() override;
};

}  // namespace Kelvane
