#pragma once
// The leaderboard's scrolling list: rows exist only for the places in view (plus a margin), taken from a
// pool; a finger drags and flings it and it springs back past its ends; and the player's own row rides on
// top of it while the list scrolls from the old place to the new one.

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/tween.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class LeadboardRow;
class UIButtonTrigger;

class LeadboardList : public UIElement {
public:
    /// One rival, or the player.
    struct Row {
        std::string name;
        /// The flag's sprite name.
        std::string flag;
        /// Its index in the list.
        int place = 0;
    };
    using LeadboardQuantityDelegate = std::function<int()>;
    using LeadboardRequestDelegate = std::function<Row(int)>;
    using LeadboardReleaseDelegate = std::function<void(int)>;

    static constexpr float ACCEL_FACTOR = 1;
    static constexpr float DECAY_FACTOR = 0.9f;

    LeadboardQuantityDelegate OnQuantity;
    LeadboardRequestDelegate OnRequestData;
    /// Told the pool position of each row that leaves the view.
    LeadboardReleaseDelegate OnReleaseData;

    // Set by the scene.
    /// The clipping widget the rows are made under.
    engine::Ref<engine::widgets::Widget> container;
    /// Covers the list; its presses drag it.
    engine::Ref<UIButtonTrigger> trigger;
    std::string rowPrefab;
    /// The player's row, apart from the pool, at the list's origin.
    engine::Ref<LeadboardRow> currentRow;
    /// From 0 to 1 over the scroll to a place.
    engine::AnimationCurve curve;
    float rowHeight = 140;
    float padding = 130;
    float scrollDuration = 3;

    /// Lays the list out for its rows, scrolled to the top.
    LeadboardList& UpdateContent();
    /// Scrolls from one place to another with the player's row riding on top.
    LeadboardList& ToPlace(int aFromIndex, int aToIndex);
    /// Runs once, when the running scroll to a place has ended.
    LeadboardList& OnCompleteAnimation(std::function<void()> aCallback);
    /// Scrolls to the place at once.
    LeadboardList& SetPlace(int aIndex);

    float ScrollY() const { return _scrollY; }
    bool IsScrollTo() const { return _isScrollTo; }
    const std::vector<engine::Ref<LeadboardRow>>& Rows() const { return _rows; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateDrag(double aNow, float aDt);
    void UpdateMove(float aDt);
    void EndMove();
    void MoveEnded();
    void UpdateScroll(double aNow);
    void AddVisibleRow(int aIndex, double aTime);
    int Quantity() const;
    float PointerY() const;

    std::vector<engine::Ref<LeadboardRow>> _rows;
    bool _isPressed = false;
    bool _isReleased = true;
    bool _isDrag = false;
    float _scrollY = 0;
    float _dragOffset = 0;
    /// Where the finger was last seen, for the frame in which it has gone.
    mutable float _lastPointerY = 0;
    float _y1 = 0, _y2 = 0;
    double _t1 = 0, _t2 = 0;
    float _velocity = 0;
    float _scrollTopBound = 0;
    float _scrollBottomBound = 0;
    float _visibleHeight = 0;
    float _listHeight = 0;
    bool _isScrollTo = false;
    float _startScrollY = 0;
    float _endScrollY = 0;
    float _scrollTime = 0;
    int _moveFromIndex = -1;
    int _moveToIndex = -1;
    engine::Tween _tweenCurrentScale;
    std::function<void()> _completeCallback;
};

}  // namespace Kelvane
