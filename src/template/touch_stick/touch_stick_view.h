#pragma once
// The template interface's floating stick: it jumps to where a finger lands, its knob follows the drag
// within a radius, and it springs back to a rest point near the bottom of the screen when let go. It lets go
// of the finger when the game asks everything to stop moving.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;

class TouchStickView : public UIElement,
                       public engine::widgets::IPressHandler,
                       public engine::widgets::IDragHandler {
public:
    using TouchStickViewDelegate = std::function<void()>;

    engine::Event<> EventTouch, EventRelease;
    // Set by the scene.
    /// Moved to the touch point on a press.
    engine::Ref<engine::Object> container;
    engine::Ref<engine::widgets::SpriteWidget> sprStick;
    engine::Ref<engine::widgets::SpriteWidget> sprBackground;
    /// The alpha of knob and base while visible.
    float maxAlpha = 0.4f;
    /// How far the knob may leave the centre, in units.
    float radius = 100;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<TouchStickView>& inject);

    TouchStickView& Show();
    TouchStickView& Hide();
    /// Centres the knob, forgets the finger and moves to the rest point.
    TouchStickView& Reset();
    TouchStickView& SetEnable(bool aEnable);
    /// Fades the knob and the base in or out; whether the stick counts as shown stays as it is.
    TouchStickView& SetVisible(bool aVisible);
    /// The next touch, or release, runs the callback once; none clears the pending one.
    TouchStickView& OnTouch(TouchStickViewDelegate aCallback);
    TouchStickView& OnRelease(TouchStickViewDelegate aCallback);
    void ResetJoystickPosition();
    void UpdateValue(glm::vec3 aPosition);
    void Initialize();

    /// Within the unit circle: x to the right, y up.
    glm::vec2 Direction() const { return _axis; }
    /// Degrees of the direction, counter-clockwise from the right.
    float Angle() const;
    /// How far the knob is out, 0 to 1.
    float Distance() const { return radius > 0 ? _dist / radius : 0; }
    bool IsTouched() const { return _isTouched; }
    bool IsVisible() const { return _isVisible; }
    bool IsEnabled() const { return _isEnabled; }
    float StickOffset() const { return _stickOffset; }
    void SetStickOffset(float aOffset);
    glm::vec2 StickPosition() const { return _stickPosition; }
    void SetStickPosition(glm::vec2 aPosition) { _stickPosition = aPosition; }
    glm::vec2 DragDelta() const { return _dragDelta; }
    void SetDragDelta(glm::vec2 aDelta) { _dragDelta = aDelta; }

    void OnPress(bool down) override;
    void OnDrag(glm::vec2 delta) override;

private:
    void Update() override;
    void OnDestroy() override;
    void ForcedStop();
    void Release();
    /// Brightens the view under a finger and dims it after, while it is shown and on.
    void Highlight(bool aTouched);
    void RaiseTouch();
    void RaiseRelease();
    /// The screen in units, from the resize watcher.
    glm::vec2 ScreenUnits() const;

    TouchStickViewDelegate _touchCallback, _releaseCallback;
    engine::Ref<engine::Object> _stickTransform;
    glm::vec3 _origPosition{0};
    glm::vec3 _stickPos{0};
    float _dist = 0;
    glm::vec2 _axis{0};
    bool _isTouched = false;
    bool _isDragged = false;
    bool _isVisible = false;
    bool _isEnabled = true;
    glm::vec2 _deltaPos{0};
    /// The finger that holds the stick; none after a forced stop.
    int _currentTouchID = 0;
    bool _isInit = false;
    float _stickOffset = 0.2f;
    engine::Tween _tweenTotalAlpha, _tweenStick, _tweenBackground, _tweenPosition;
    engine::SubscriptionId _stopSubscription = 0;
    glm::vec2 _stickPosition{0};
    glm::vec2 _dragDelta{0};
};

}  // namespace Kelvane
