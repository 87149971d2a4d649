#pragma once
// The five-star rating popup: stars chosen by a tap on the last one wanted, a rate button, a maybe-later
// button that shows itself late, and a smiley for the chosen number that rises and fades.

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/popup_animation.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;
class StarButton;
class UIButtonTrigger;

class RateUsView : public UIElement {
public:
    engine::Event<int> EventRate;
    engine::Event<> EventMaybeLater;
    // Set by the scene.
    engine::Ref<engine::widgets::Widget> top;
    engine::Ref<engine::widgets::Widget> popup;
    engine::Ref<engine::widgets::SpriteWidget> background;
    engine::Ref<engine::widgets::Label> lblTitle, lblDesc;
    engine::Ref<UIButtonTrigger> btnRate, btnMaybeLater;
    std::string starButtonPrefab;
    engine::Ref<engine::widgets::Widget> container;
    /// Between two stars, in units.
    float interval = 86;
    engine::Ref<engine::widgets::SpriteWidget> sprSmile;
    /// The smiley's sprite by number of stars; entry 0 is never shown.
    std::vector<std::string> ratingSmiles;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<RateUsView>& inject);

    void Show();
    void Hide();
    /// Deselects every star.
    void Reset();
    void ShowMaybeLaterButton(bool aVisible);
    void SpawnSmile(int aRating);
    int GetStarsAmount() const;
    /// Lays the top bar at the top of the screen.
    void UpdateVisual();

    const std::vector<engine::Ref<StarButton>>& Stars() const { return _stars; }

private:
    void Awake() override;
    void AddHandlers();
    void RemoveHandlers();
    void OnStarClick(int aIndex);
    void OnRateClick();
    void OnMaybeLaterClick();
    float Height();

    std::vector<engine::Ref<StarButton>> _stars;
    bool _isHasHandlers = false;
    PopupAnimation _popup;
    engine::Tween _tweenMaybeLater, _tweenSmilePosition, _tweenSmileScale, _tweenSmileAlpha;
};

}  // namespace Kelvane
