/*
 * Scrolls a long list with few row objects and plays the player's ride from one place to another.
 * Each Update first turns the finger's state into a drag or a glide, then lets a running ride
 * override the scroll or springs it back inside its bounds, and last matches the pooled rows to
 * the result; all of these meet in _scrollY. A ride goes from ToPlace through UpdateMove and
 * EndMove to MoveEnded, with scale tweens on the rider between the stages. UpdateContent must run
 * before ToPlace, as it clears the two move indices and sets the bounds.
 */
#include "template/leaderboard/leadboard_list.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "services/ads/ad_callbacks.h"
#include "template/core/object_factory.h"
#include "template/leaderboard/leadboard_row.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kRiderScale = 1.25f;
constexpr float kRiderSeconds = 0.25f;
constexpr float kTimeTolerance = 0.00001f;
constexpr float kVelocityEpsilon = 0.00001f;
// In units per second; a slower glide is cut to zero instead of shrinking on for many more frames.
constexpr float kVelocityFloor = 0.1f;
/// Drag samples are at least this far apart, so that a fling's speed is measured over a span.
constexpr double kSampleSeconds = 0.01;
/// The share of the way back to a bound covered per second.
constexpr float kSpringRate = 4;

std::string PlaceText(int place) {
    return fmt::format("#{}", place);
}
}  // namespace

void LeadboardList::Awake() {
    UIElement::Awake();
    if (UIButtonTrigger* finger = trigger.Get()) {
        // The handlers only set flags, which UpdateDrag reads in the next Update. A press and
        // release between two updates therefore starts no drag.
        finger->EventDown.Subscribe(this, [this] {
            _isPressed = true;
            _isReleased = false;
        });
        finger->EventUp.Subscribe(this, [this] {
            _isPressed = false;
            _isReleased = true;
        });
    }
}

void LeadboardList::OnDestroy() {
    _tweenCurrentScale.Kill();
}

int LeadboardList::Quantity() const {
    return OnQuantity ? OnQuantity() : 0;
}

float LeadboardList::PointerY() const {
    // In units of the list, so that the rows follow the finger on any screen.
    const auto& pointers = GetWorld().GetInput().Pointers();
    if (pointers.empty()) return _lastPointerY;
    const engine::widgets::UiRoot* root = container->Root();
    _lastPointerY = root ? root->FromScreen(pointers.front().position).y : pointers.front().position.y;
    return _lastPointerY;
}

LeadboardList& LeadboardList::UpdateContent() {
    _moveFromIndex = -1;
    _moveToIndex = -1;
    const int n = Quantity();
    const float h = container->height;
    // Higher places need a more negative scroll, so the "bottom" bound is the end with the best
    // ranks. With 1000 rows of 140 in a container of 1000, the scroll runs from -70 down to 1000 -
    // 140 * 1001 = -139140. A list that fits is centred instead.
    _scrollTopBound = -rowHeight / 2;
    _scrollBottomBound = h - rowHeight * static_cast<float>(n + 1);
    _scrollY = _scrollBottomBound;
    _visibleHeight = h;
    _listHeight = rowHeight * static_cast<float>(n);
    if (_listHeight <= h) _scrollY = _scrollTopBound + h / 2 - _listHeight / 2;
    return *this;
}

LeadboardList& LeadboardList::SetPlace(int aIndex) {
    // The exact opposite of the Position that AddVisibleRow gives this index, so the row comes to
    // rest at y 0, under the rider.
    _scrollY = -rowHeight * static_cast<float>(aIndex - 1);
    return *this;
}

LeadboardList& LeadboardList::OnCompleteAnimation(std::function<void()> aCallback) {
    _completeCallback = std::move(aCallback);
    return *this;
}

LeadboardList& LeadboardList::ToPlace(int aFromIndex, int aToIndex) {
    _moveFromIndex = aFromIndex;
    _moveToIndex = aToIndex;
    SetPlace(aFromIndex);
    LeadboardRow& rider = *currentRow;
    rider.SetIsUsed(true);
    rider.HideIndicators();
    _tweenCurrentScale.Kill();
    engine::Ref<LeadboardList> self(this);
    _tweenCurrentScale = UIWidgetExtension::DoScale(*rider.GetWidget(), glm::vec3(kRiderScale), kRiderSeconds)
                             .SetEase(Ease::OutBack)
                             .SetDelay(kRiderSeconds)
                             .OnComplete([self, aFromIndex, aToIndex] {
                                 LeadboardList* list = self.Get();
                                 if (!list) return;
                                 list->currentRow->ShowUpIndicator(aFromIndex < aToIndex);
                                 list->currentRow->ShowDownIndicator(aFromIndex >= aToIndex);
                                 list->_isScrollTo = true;
                                 list->_scrollTime = 0;
                                 // Read only now, since the spring in Update may have moved the
                                 // list during the delay and the scaling, as it does for places
                                 // close to either end.
                                 list->_startScrollY = list->_scrollY;
                                 list->_endScrollY = -list->rowHeight * static_cast<float>(aToIndex - 1);
                             });
    return *this;
}

void LeadboardList::Update() {
    const engine::Time& time = GetWorld().GetTime();
    const float dt = static_cast<float>(time.Delta());
    UpdateDrag(time.time, dt);
    if (_isScrollTo) {
        UpdateMove(dt);
    } else if (_isReleased && !_isDrag && _listHeight > container->height) {
        // At a frame of 0.02 s this closes 8% of the remaining gap, so the return slows as it
        // nears the bound.
        const float k = dt * kSpringRate;
        if (_scrollY > _scrollTopBound) _scrollY += (_scrollTopBound - _scrollY) * k;
        if (_scrollY < _scrollBottomBound) _scrollY += (_scrollBottomBound - _scrollY) * k;
    }
    UpdateScroll(time.time);
}

void LeadboardList::UpdateDrag(double aNow, float aDt) {
    if (_isPressed && !_isDrag) {
        _y1 = _y2 = _scrollY;
        _t1 = _t2 = aNow;
        _isDrag = true;
        // Keeping the distance between finger and scroll stops the list from jumping to the finger
        // when a drag begins.
        _dragOffset = PointerY() - _scrollY;
    }
    if (_isReleased && _isDrag) {
        _isDrag = false;
        // The fling speed is taken from the older of two samples, not from the last frame alone:
        // 20 units in 0.02 s give 1000 per second.
        const double span = (aNow - _t2) * ACCEL_FACTOR;
        _velocity = span > 0 ? static_cast<float>((_scrollY - _y2) / span) : 0.f;
    }
    if (_isDrag && _listHeight > _visibleHeight) {
        const float before = _scrollY;
        _scrollY = PointerY() - _dragOffset;
        if (aNow - _t2 > kSampleSeconds) {
            _y2 = _y1;
            _t2 = _t1;
            _y1 = before;
            _t1 = aNow;
        }
    } else if (std::abs(_velocity) > kVelocityEpsilon) {
        _scrollY += _velocity * aDt;
        // The decay is per frame, not per second: a fling of 1000 falls under the floor after 88
        // frames.
        _velocity *= DECAY_FACTOR;
        if (std::abs(_velocity) < kVelocityFloor) _velocity = 0;
    }
}

void LeadboardList::UpdateMove(float aDt) {
    _scrollTime += aDt;
    const float v = curve.Evaluate(_scrollTime / scrollDuration);
    // Set from the start and end rather than added to, so whatever UpdateDrag did to the scroll in
    // this frame has no effect during a ride.
    _scrollY = _startScrollY + (_endScrollY - _startScrollY) * v;
    const float passing =
        static_cast<float>(_moveFromIndex) + static_cast<float>(_moveToIndex - _moveFromIndex) * v;
    // Ranks count down as indices go up: halfway from 845 to 855 among 1000 rows the rider shows
    // 1000 - 850, "#150".
    currentRow->lblPlace->SetText(PlaceText(Quantity() - static_cast<int>(std::nearbyint(passing))));
    if (_scrollTime >= scrollDuration) EndMove();
}

void LeadboardList::EndMove() {
    LeadboardRow& rider = *currentRow;
    rider.ShowUpIndicator(false);
    rider.ShowDownIndicator(false);
    _isScrollTo = false;
    _tweenCurrentScale.Kill();
    engine::Ref<LeadboardList> self(this);
    _tweenCurrentScale = UIWidgetExtension::DoScale(*rider.GetWidget(), glm::vec3(1), kRiderSeconds)
                             .SetEase(Ease::OutBack)
                             .OnComplete([self] {
                                 if (auto* list = self.Get()) list->MoveEnded();
                             });
}

void LeadboardList::MoveEnded() {
    LeadboardRow& rider = *currentRow;
    rider.SetIsUsed(false);
    for (const auto& ref : _rows) {
        LeadboardRow* row = ref.Get();
        if (!row || row->Index != _moveToIndex) continue;
        // The rider lands: the row at the new place takes over what it showed.
        row->sprFlag->SetSpriteName(rider.sprFlag->SpriteName());
        row->lblName->SetText(rider.lblName->Text());
        row->lblPlace->SetText(rider.lblPlace->Text());
        row->SetAlpha(1);
        break;
    }
    RunOnce(_completeCallback);
    // With both at -1 no index matches, so rows taken from the pool from here on are opaque.
    _moveFromIndex = -1;
    _moveToIndex = -1;
}

void LeadboardList::UpdateScroll(double aNow) {
    const int n = Quantity();
    // The distance scrolled, compared with each row's far edge. At scroll -1400, with rows of 140,
    // padding 130 and a view of 1000, this is 1330, so edges between 1200 and 2460 pass: rows 8 to
    // 16.
    const float a = std::abs(_scrollY) + _scrollTopBound;
    float sum = 0;
    for (int i = 0; i < n; ++i) {
        sum += rowHeight;
        if (sum > a - padding && sum < a + _visibleHeight + padding) AddVisibleRow(i, aNow);
    }
    for (size_t i = 0; i < _rows.size(); ++i) {
        LeadboardRow* row = _rows[i].Get();
        // AddVisibleRow has just stamped the rows in view with the current time, so an older stamp
        // means the row has left.
        if (!row || !row->IsUsed() || std::abs(row->Time - aNow) <= kTimeTolerance) continue;
        row->SetIsUsed(false);
        if (OnReleaseData) OnReleaseData(static_cast<int>(i));
    }
    for (const auto& ref : _rows)
        if (LeadboardRow* row = ref.Get(); row && row->IsUsed()) row->SetScroll(_scrollY);
}

void LeadboardList::AddVisibleRow(int aIndex, double aTime) {
    LeadboardRow* free = nullptr;
    for (const auto& ref : _rows) {
        LeadboardRow* row = ref.Get();
        if (!row) continue;
        if (row->IsUsed() && row->Index == aIndex) {
            row->Time = aTime;
            return;
        }
        // The search goes on past the first free row, because a later one may already show this
        // index; stopping here could show a place twice.
        if (!free && !row->IsUsed()) free = row;
    }
    if (!free) {
        free = ObjectFactory::Create<LeadboardRow>(rowPrefab, &container->GetObject());
        if (!free) return;
        _rows.emplace_back(free);
    }
    LeadboardRow& row = *free;
    row.SetIsUsed(true);
    row.Index = aIndex;
    row.Time = aTime;
    row.Position = rowHeight * static_cast<float>(aIndex - 1);
    if (OnRequestData) {
        // Data is requested only when a row is taken into use, so a change in the source does not
        // reach rows already in view.
        const Row data = OnRequestData(aIndex);
        row.lblName->SetText(data.name);
        row.lblPlace->SetText(PlaceText(Quantity() - data.place));
        row.sprFlag->SetSpriteName(data.flag);
    } else {
        row.lblName->SetText("");
        row.lblPlace->SetText("");
        row.sprFlag->SetSpriteName("");
    }
    // The old and new places stay blank while the rider stands in for them; MoveEnded makes the
    // new one visible.
    row.SetAlpha(aIndex == _moveFromIndex || aIndex == _moveToIndex ? 0.f : 1.f);
}

}  // namespace Kelvane
