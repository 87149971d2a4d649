/*
 * Turns raw pointer positions into down, up, click and drag calls on components of the canvases.
 * Process runs first each frame: it refreshes the layout, casts each pointer, stores the hits in
 * that pointer's Press, then hands the press to Begin, Move or End by phase. Begin fixes the
 * receiving components as targets for the life of the press; Move and End work from those, so a
 * drag keeps its handler after the pointer leaves it. The IsPointerOverUI queries read the hits
 * Process stored, while IsPointOverUI casts anew.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// A component that is not a Behaviour has no enabled flag, so only its object's active state
// counts.
bool Live(const Component& c) {
    if (!c.GetObject().ActiveInHierarchy()) return false;
    const auto* behaviour = ComponentCast<Behaviour>(&c);
    return !behaviour || behaviour->Enabled();
}

/// The nearest component on the object or above it that handles I.
template <class I>
Component* HandlerOf(Object* object) {
    // The search starts at the hit object itself and takes the first match in component order. A
    // disabled handler is skipped, so an ancestor's handler can take its place.
    for (Object* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (ComponentCast<I>(c.get()) && Live(*c)) return c.get();
    return nullptr;
}

template <class I, class Fn>
void Send(const Ref<Component>& target, Fn&& fn) {
    // The target is checked again at every call, since an earlier handler may have removed or
    // disabled it. The cast matters too: releases go to the component found as a down handler,
    // which need not implement IPointerUpHandler.
    Component* c = target.Get();
    if (!c || !Live(*c)) return;
    I* handler = ComponentCast<I>(c);
    if (handler) Guard(c, [&] { fn(*handler); });
}

Object* HitObject(const CanvasHit& hit) {
    Graphic* g = hit.graphic.Get();
    return g ? &g->GetObject() : nullptr;
}

}  // namespace

EventSystem& EventSystem::Get() {
    return RunState<EventSystem>();
}

void EventSystem::Process() {
    CanvasSystem& canvas = CanvasSystem::Get();
    const std::vector<Pointer> pointers = World::Current().GetInput().Pointers();
    // With no finger down nothing here reads the layout, and drawing lays the screens out itself: a level
    // that runs undrawn does not walk its canvases.
    if (pointers.empty() && _presses.empty()) return;
    canvas.UpdateLayout();
    // A press still unseen after the loop has no pointer in this frame's list, and the erase at
    // the end drops it with no further events.
    for (Press& p : _presses) p.seen = false;
    for (const Pointer& pointer : pointers) {
        auto it = std::find_if(_presses.begin(), _presses.end(),
                               [&](const Press& p) { return p.id == pointer.id; });
        if (it == _presses.end()) {
            if (pointer.phase != PointerPhase::Began) continue;  // went down before the interface was there
            Press fresh;
            fresh.id = pointer.id;
            fresh.last = pointer.position;
            _presses.push_back(fresh);
            it = _presses.end() - 1;
        }
        const size_t index = static_cast<size_t>(it - _presses.begin());
        _presses[index].seen = true;
        _presses[index].hits = canvas.Raycast(pointer.position);
        _presses[index].covered = canvas.IsCovered(pointer.position);
        // The delta must be taken before last is overwritten: from (100, 50) to (104, 50) it is
        // (4, 0). A fresh press starts with last at its own position, so its first delta is zero.
        PointerEventData event{pointer.id, pointer.position, pointer.position - _presses[index].last,
                               pointer.pressPosition};
        _presses[index].last = pointer.position;
        // Handlers may start or end presses; index the vector afresh after each call.
        switch (pointer.phase) {
            case PointerPhase::Began:
                Begin(_presses[index], event);
                break;
            case PointerPhase::Moved:
                Move(_presses[index], event);
                break;
            case PointerPhase::Stationary:
                break;
            case PointerPhase::Ended:
                // Movement in the lifting frame is applied first, so it can still begin a drag and
                // call off the click before End looks at it.
                if (event.delta != glm::vec2(0)) Move(_presses[index], event);
                End(_presses[index], event);
                // Only marked here; erasing inside the loop would shift the presses that the index
                // refers to.
                _presses[index].id = -1;
                break;
        }
    }
    std::erase_if(_presses, [](const Press& p) { return p.id == -1 || !p.seen; });
}

void EventSystem::Begin(Press& press, const PointerEventData& event) {
    press.targets.clear();
    for (const CanvasHit& hit : press.hits) {
        Object* object = HitObject(hit);
        if (!object) continue;
        Target t;
        // The three handlers are sought separately, so one touch can press a button and drag the
        // list that holds it.
        t.down = HandlerOf<IPointerDownHandler>(object);
        t.click = HandlerOf<IPointerClickHandler>(object);
        t.drag = HandlerOf<IDragHandler>(object);
        // One element gets a press once, however many of the hit elements lead to it.
        const bool repeat = std::any_of(press.targets.begin(), press.targets.end(), [&](const Target& o) {
            return o.down == t.down && o.click == t.click && o.drag == t.drag;
        });
        if (!repeat) press.targets.push_back(t);
    }
    const std::vector<Target> targets = press.targets;
    for (const Target& t : targets) {
        Send<IPointerDownHandler>(t.down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
        if (t.drag)
            if (auto* h = ComponentCast<IDragHandler>(t.drag.Get()); h && !h->UsesDragThreshold()) {
                // The flag goes into press.targets because the loop runs over a copy. A drag begun
                // here skips the threshold branch in Move, so its click stays possible.
                for (Target& own : press.targets)
                    if (own.drag == t.drag) own.dragging = true;
                Send<IDragHandler>(t.drag, [&](IDragHandler& d) { d.OnBeginDrag(event); });
            }
    }
}

void EventSystem::Move(Press& press, const PointerEventData& event) {
    // Measured from where the finger went down, not from the last event: with a threshold of 10,
    // an offset of (6, 8) has length 10 and counts. Once dragging is set, coming back closer does
    // not end the drag.
    const bool past = glm::length(event.position - event.pressPosition) >= dragThreshold;
    std::vector<Target> targets = press.targets;
    for (size_t i = 0; i < targets.size(); ++i) {
        Target& t = targets[i];
        if (!t.drag) continue;
        if (!t.dragging && past) {
            t.dragging = true;
            // A finger that drags a list releases the button it pressed in it, without a click.
            if (t.down != t.drag) {
                // Clearing down afterwards keeps End from sending a second release. When one
                // component takes both press and drag, it keeps down and gets its release when the
                // finger lifts.
                Send<IPointerUpHandler>(t.down, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
                t.down.Reset();
            }
            t.click.Reset();
            Send<IDragHandler>(t.drag, [&](IDragHandler& h) { h.OnBeginDrag(event); });
        }
        if (t.dragging) Send<IDragHandler>(t.drag, [&](IDragHandler& h) { h.OnDrag(event); });
    }
    press.targets = targets;
}

void EventSystem::End(Press& press, const PointerEventData& event) {
    // A click goes to the element pressed only when the finger lifts over it.
    std::vector<Component*> under;
    // HandlerOf may add nulls here, which is why t.click is tested before the search. The pointers
    // are compared and not followed.
    for (const CanvasHit& hit : press.hits)
        if (Object* object = HitObject(hit)) under.push_back(HandlerOf<IPointerClickHandler>(object));
    const std::vector<Target> targets = press.targets;
    for (const Target& t : targets) {
        Send<IPointerUpHandler>(t.down, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        if (t.click && std::find(under.begin(), under.end(), t.click.Get()) != under.end())
            Send<IPointerClickHandler>(t.click, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
        if (t.dragging) Send<IDragHandler>(t.drag, [&](IDragHandler& h) { h.OnEndDrag(event); });
    }
    press.targets.clear();
}

// A pointer without a press gives false, as does one that has ended once Process has erased it.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    for (const Press& p : _presses)
        if (p.id == pointerId)
            return p.covered || std::any_of(p.hits.begin(), p.hits.end(),
                                            [](const CanvasHit& h) { return !h.passThrough; });
    return false;
}

bool EventSystem::IsPointerOverUI() const {
    return std::any_of(_presses.begin(), _presses.end(),
                       [this](const Press& p) { return IsPointerOverUI(p.id); });
}

bool EventSystem::IsPointOverUI(glm::vec2 screen) const {
    if (CanvasSystem::Get().IsCovered(screen)) return true;
    const std::vector<CanvasHit> hits = CanvasSystem::Get().Raycast(screen);
    return std::any_of(hits.begin(), hits.end(), [](const CanvasHit& h) { return !h.passThrough; });
}

}  // namespace engine
