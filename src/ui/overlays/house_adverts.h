#pragma once
// The house adverts on screen: the full-screen card of a showing (a tip about the hospital, a countdown on a
// rewarded one) and the slim banner at the bottom centre. The presenter keeps both in step with the local
// advert service; the player closes a card with its buttons.

#include <string>

#include "engine/device/adverts.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Text;
class Button;
class Image;
}  // namespace engine

class AdvertCardOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    engine::Ref<engine::Text> _tip;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Object> _countdownPill;
    engine::Ref<engine::Button> _closeButton;
    /// "Continue" on an interstitial, "Collect" once a rewarded card has rewarded.
    engine::Ref<engine::Button> _actionButton;
    engine::Ref<engine::Text> _actionText;
    /// Tapping the picture is a click on the advert.
    engine::Ref<engine::Button> _picture;
    int tipCount = 1;

    /// Shows what the card of this showing says now.
    void Present(const engine::device::HouseShowing& showing);

private:
    void Start() override;
    void Close();
    void Click();
};

class AdvertBannerOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    engine::Ref<engine::Image> _background;

    void Present(const engine::device::HouseBanner& banner);
};

class HouseAdvertPresenter : public engine::Behaviour {
private:
    void Update() override;
};
