#pragma once
// The booster buttons: each slides in from the screen's edge when its booster is offered and reports a press
// with whether it showed the advert icon. The overlay lives in the first scene, so a button that is out when
// a level unloads is still out in the next one.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Text;
}

class UniversalIGBonus : public engine::Behaviour {
public:
    static constexpr double kSlideSeconds = 2;
    static constexpr float kSlideOvershoot = 1.1f;

    // Set by the scene.
    /// The booster's name ("RS", "VipDay").
    std::string bonusName;
    engine::Ref<engine::Text> _icon;
    engine::Ref<engine::Object> _adIcon;

    /// True when the press came from a button showing the advert icon.
    engine::Event<bool> onPressed;

    /// The button is out.
    bool IsActivated() const { return _isActivated; }

    /// Back at its start, then slides in to the edge, with the advert icon when asked.
    void Show(bool withAd);
    void Hide();
    /// Wired to its canvas button.
    void OnPressed();
    void SetIcon(const std::string& glyph);

private:
    void Awake() override;
    void RememberStart();

    glm::vec2 _startPosition{0};
    bool _startKnown = false;
    bool _isActivated = false;
};

class InGameBonusesOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    std::vector<engine::Ref<UniversalIGBonus>> _bonuses;

    /// The first button of that booster's name, or null.
    UniversalIGBonus* GetUIBonus(const std::string& name) const;
};
