#pragma once
// The template HUD: edge bars, the main content with the cash counter, the level progress, the restart
// bar, the drop button and the booster buttons, the older hospital panels, and a dimming layer for breaks.
// The widgets made elsewhere sit on slot objects of their own and are reached through their links.

#include <vector>

#include "engine/animation/tween.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class LevelProgress;
class ResizeScreenHandler;

class InGameView : public UIElement {
public:
    // Set by the scene.
    float gameUIFadeTime = 0.25f;
    engine::Ref<engine::widgets::Widget> top, bottom, content;
    engine::Ref<engine::widgets::SpriteWidget> darkBackground;
    engine::Ref<engine::Object> cashBar;
    engine::Ref<engine::Object> buttonsBar;
    engine::Ref<engine::Object> dropButton;
    engine::Ref<LevelProgress> levelProgress;
    engine::Ref<engine::Object> assistanceMenu;
    engine::Ref<engine::Object> rewardButton;
    engine::Ref<engine::Object> takeBreakAd;
    engine::Ref<engine::Object> idlePointsMenu;
    engine::Ref<engine::Object> vipCaseMenu;
    std::vector<engine::Ref<engine::Object>> inGameBonuses;
    engine::Ref<engine::Object> upgradesShopMenu;
    engine::Ref<engine::Object> skinShopMenu;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<InGameView>& inject);

    InGameView& Show();
    InGameView& Hide();
    /// The game's widgets back after a break: content shown, edge bars and dimming gone.
    InGameView& ShowGameUI();
    /// Everything but the dimming layer gone, which fades in.
    InGameView& HideGameUI();
    void UpdateVisual();

private:
    void Awake() override;
    float Height();

    engine::Tween _tweenAlpha;
};

}  // namespace Kelvane
