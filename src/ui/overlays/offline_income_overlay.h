#pragma once
// The offline income window: what the hospital earned while the player was away, taken as it is ("no
// thanks") or multiplied for a bonus ticket or a rewarded advert. The window grows in and the plain choice
// comes up a second later, so that the multiplied one is seen first.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/animation/tween.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

class OfflineIncomeOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    glm::vec2 _noThanksButtonStartPosition{0};
    glm::vec2 _windowStartSize{0}, _windowNormalSize{0};
    engine::Ref<engine::Text> _adMultiplierText, _adEarnText, _earnValueText;
    engine::Ref<engine::Button> _adButton, _noThanksButton;
    engine::Ref<engine::RectTransform> _noThanksButtonTransform, _window;

    OfflineIncomeOverlay& SetBaseReward(int money);
    OfflineIncomeOverlay& SetRVMultiplier(float multiplier);
    /// Runs once, the first time the window starts to hide after this call.
    OfflineIncomeOverlay& OnceHidden(std::function<void()> callback);
    /// Runs once, just before the first of the income is paid: the calendar stamps the absence as paid.
    OfflineIncomeOverlay& OnClaimed(std::function<void()> callback);

    void NoThanksButtonHandler();
    void AdButtonHandler();

    int Reward() const { return _reward; }
    float RVMultiplier() const { return _rvMultiplier; }
    /// The multiplied amount: the truncated single-precision product.
    int MultipliedReward() const;

protected:
    void OnStartShow() override;
    void OnEndShow() override;
    void OnStartHide() override;

private:
    void SetButtons(bool interactable);
    void UpdateTexts();
    void Claimed();

    int _reward = 0;
    float _rvMultiplier = 1;
    std::function<void()> _onceHidden, _onClaimed;
    engine::Tween _windowTween, _buttonTween;
};
