#pragma once
// One star of the rating popup: a tap reports its index, and selecting it pops its filled star in.

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/sprite_widget.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class UIButtonTrigger;

class StarButton : public UIElement {
public:
    /// Raised with the star's index when it is tapped.
    engine::Event<int> EventClick;
    // Set by the scene.
    engine::Ref<engine::widgets::SpriteWidget> sprBackground;
    engine::Ref<engine::widgets::SpriteWidget> sprStar;

    int Index = 0;
    bool IsSelected = false;

    void SetActivity(bool aActivity);

private:
    void Awake() override;

    engine::Ref<UIButtonTrigger> _trigger;
    engine::Tween _tweenScale, _tweenAlpha;
};

}  // namespace Kelvane
