#pragma once
// One row of the leaderboard: a flag, a name and a place, with arrows for a climb or a fall. Rows are pooled:
// one is used while its place is in view.

#include "engine/animation/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class LeadboardRow : public UIElement {
public:
    // Set by the scene; the arrows may be absent.
    engine::Ref<engine::widgets::SpriteWidget> sprFlag;
    engine::Ref<engine::widgets::Label> lblName, lblPlace;
    engine::Ref<engine::widgets::SpriteWidget> sprUp, sprDown;

    /// The place it shows, an index of the list.
    int Index = 0;
    /// Its height in the list before scrolling.
    float Position = 0;
    /// The game time at which it was last found in view.
    double Time = 0;

    bool IsUsed() const { return _isActive; }
    /// Shows or hides the row's object.
    void SetIsUsed(bool aValue);
    float Height();
    /// Places the row at its height plus the list's scroll.
    void SetScroll(float aY);
    void HideIndicators();
    void ShowUpIndicator(bool aValue);
    void ShowDownIndicator(bool aValue);

private:
    void Awake() override;
    static void ShowIndicator(engine::widgets::SpriteWidget* aSprite, engine::Tween& aTween, bool aValue);

    bool _isActive = false;
    engine::Tween _tweenUp, _tweenDown;
};

}  // namespace Kelvane
