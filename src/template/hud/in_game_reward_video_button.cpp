/*
 * Offers a sum of money for a rewarded advert. A press raises its event and hands a set of
 * callbacks to the offer: the grant only records that the reward was earned, and the close pays
 * it. Hiding works once, as the target state never returns to shown: it drops the click handler,
 * then shrinks and fades the button before deactivating the object.
 */
#include "template/hud/in_game_reward_video_button.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/wallet/player_money.h"
#include "services/ads/reward_offer.h"
#include "template/panels/older_panel.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"
#include "ui/overlays/live_overlays.h"

namespace Kelvane {

void InGameRewardVideoButton::Start() {
    AddHandlers();
}

void InGameRewardVideoButton::AddHandlers() {
    // The flag keeps a repeated call from subscribing twice. Without a button it stays false, so a
    // later call can still subscribe.
    if (_isHasHandlers || !btn) return;
    _isHasHandlers = true;
    btn->EventClick.Subscribe(this, &InGameRewardVideoButton::PressedHandler);
}

void InGameRewardVideoButton::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    if (btn) btn->EventClick.Unsubscribe(this, &InGameRewardVideoButton::PressedHandler);
}

void InGameRewardVideoButton::SetRewardMoney(int money) {
    _rewardMoney = money;
    if (_rewardMoneyText) _rewardMoneyText->SetText(fmt::format("+ ${}", money));
}

InGameRewardVideoButton& InGameRewardVideoButton::Hide() {
    // A second call during the fade returns here and leaves the running tweens alone.
    if (!_isTargetStateToShow) return *this;
    _isTargetStateToShow = false;
    // Presses stop counting at once, although the button stays visible while it fades.
    RemoveHandlers();
    // With nothing to animate, no completion would come to deactivate the object, so it is done
    // directly.
    if (!btn) {
        SetActive(false);
        return *this;
    }
    _tweenScale.Kill();
    _tweenAlpha.Kill();
    _tweenScale =
        UIButtonTriggerExtension::DoScale(*btn, glm::vec3(0), kHideSeconds).SetEase(engine::Ease::OutSine);
    const engine::Ref<InGameRewardVideoButton> self(this);
    _tweenAlpha = UIButtonTriggerExtension::DoAlpha(*btn, 1, 0, kHideSeconds)
                      .SetEase(engine::Ease::OutCubic)
                      .OnComplete([self] {
                          if (self) self->SetActive(false);
                      });
    return *this;
}

void InGameRewardVideoButton::PressedHandler() {
    EventSettings.Raise();
    const engine::Ref<InGameRewardVideoButton> self(this);
    // Whether this advert earned its reward; it may close after the HUD is gone, so the offer holds it.
    auto earned = std::make_shared<bool>(false);
    // Copied at the press: if the sum is 250 now and becomes 500 while the advert plays, 250 is
    // paid.
    const int money = _rewardMoney;
    OfferAdvert({.advertPlace = kPlace,
                 .grant = [earned] { *earned = true; },
                 .notReady =
                     [self] {
                         // Only the notice needs this object; the payment in the close callback
                         // does not depend on it.
                         if (self) self->ShowNotify(OlderPanel::kAdvertNotReady);
                     },
                 .opened = [] {},
                 .advertClosed =
                     [earned, money] {
                         // Paid at the close, and only for an advert that earned it.
                         if (*earned) PlayerMoney::AddMoney(money);
                     }});
}

void InGameRewardVideoButton::ShowNotify(const std::string& text) {
    NotifyOverlay::Toast(text);
}

}  // namespace Kelvane
