#pragma once
// The break advert of the template HUD: once switched on, after each gap of game time it hides the game's
// widgets, waits for them to fade, and plays an interstitial; after it the widgets come back. It keeps the
// live scheduler's gap and readiness rules. Its window offers the advert at once.

#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class IGameUi;
class UIButtonTrigger;

class TakeBreakAd : public UIElement {
public:
    static constexpr const char* kPlace = "reward_ingame_Interstitial";
    /// Past the fade of the game's widgets before the advert starts.
    static constexpr double kStartMargin = 0.02;
    static constexpr float kDarkFadeSeconds = 0.25f;

    // Set by the scene.
    engine::Ref<UIButtonTrigger> btn;
    engine::Ref<engine::widgets::SpriteWidget> darkBackground;
    /// The object of the in-game view.
    engine::Ref<engine::Object> inGameView;

    bool CanShowAd() const { return _canShowAd; }
    void SetCanShowAd(bool can) { _canShowAd = can; }
    bool GameUIHided() const { return gameUIHided; }
    double LastTimeUsed() const { return _lastTimeUsed; }

    /// The break window.
    TakeBreakAd& Show();
    TakeBreakAd& Hide();
    void UpdateLastUsedTime();
    void PressedHandler();
    void ShowNotify(const std::string& text);
    /// Waits for the gap and a ready advert, hides the game's widgets, then offers the break.
    engine::Routine ReshowWindow();

private:
    void Start() override;
    void Update() override;
    engine::Routine WaitForPermission();
    IGameUi* GameUi() const;
    float FadeTime() const;
    void AddHandlers();
    void RemoveHandlers();

    bool _isHasHandlers = false;
    engine::Tween _tweenAlpha;
    double _lastTimeUsed = 0;
    bool _canShowAd = false;
    bool gameUIHided = false;
};

}  // namespace Kelvane
