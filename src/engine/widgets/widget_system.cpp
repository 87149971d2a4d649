/*
 * Turns the widget trees under the active roots into sorted draw items and routes finger input to
 * them. Collect is the core: it resolves anchors, then works out matrix, clip and alpha for each
 * enabled widget. Drawing, layout and hit testing all run it afresh, so they share one idea of
 * placement and order. The first root to register hooks Process into the input phase and Build and
 * Raycast into the canvas. Process keeps one press per finger until it lifts or vanishes, and its
 * messages go to the object hit at the start, whatever lies under the finger later.
 */
#include "engine/widgets/widget_system.h"

#include <algorithm>
#include <climits>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/ui_root.h"

namespace engine::widgets {

namespace {

struct TouchState {
    int id = -1;
    glm::vec2 position{0};
};

TouchState& CurrentTouch() {
    return RunState<TouchState>();
}

// A component that is no Behaviour has no enabled switch, so its object's state alone decides.
bool Live(const Component& c) {
    if (!c.GetObject().ActiveInHierarchy()) return false;
    const auto* behaviour = ComponentCast<Behaviour>(&c);
    return !behaviour || behaviour->Enabled();
}

/// Sends a message to every live handler on the object, with the finger as the current touch.
template <class I, class Fn>
void Send(const Ref<Object>& target, int id, glm::vec2 position, Fn&& fn) {
    Object* object = target.Get();
    if (!object || !object->ActiveInHierarchy()) return;
    // Handlers are gathered as references first because one may destroy, disable or add
    // components; each is looked up and checked again just before its turn.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components())
        if (ComponentCast<I>(c.get())) handlers.emplace_back(c.get());
    TouchState& touch = CurrentTouch();
    // Saved and put back at the end, so that a handler that causes another Send finds its own
    // touch again afterwards. Outside any Send the id is -1.
    const TouchState outer = touch;
    touch = {id, position};
    for (const Ref<Component>& handler : handlers) {
        Component* c = handler.Get();
        if (!c || !Live(*c)) continue;
        Guard(c, [&] { fn(*ComponentCast<I>(c)); });
    }
    CurrentTouch() = outer;
}

}  // namespace

int Touch::CurrentId() {
    return CurrentTouch().id;
}

glm::vec2 Touch::CurrentPosition() {
    return CurrentTouch().position;
}

WidgetSystem& WidgetSystem::Get() {
    return RunState<WidgetSystem>();
}

void WidgetSystem::Register(UiRoot& root) {
    // The hooks go in once and stay when the last root leaves. The lambdas capture nothing and
    // look the system up when called.
    if (!_hooked) {
        _hooked = true;
        World::Current().AddHook(FramePhase::Input, nullptr, [] { WidgetSystem::Get().Process(); });
        CanvasSystem::Get().AddListSource(
            [](std::vector<CanvasDrawList>& lists) { WidgetSystem::Get().Build(lists); });
        // Pointers find the toolkit's widgets before any canvas beneath them.
        CanvasSystem::Get().AddCover(
            [](glm::vec2 screen) { return WidgetSystem::Get().Raycast(screen) != nullptr; });
    }
    // A root already listed keeps its place; the order of registration decides which active root
    // FirstRoot returns.
    for (const Ref<UiRoot>& r : _roots)
        if (r.Get() == &root) return;
    _roots.emplace_back(&root);
}

UiRoot* WidgetSystem::FirstRoot() const {
    for (const Ref<UiRoot>& root : _roots)
        if (root && root->IsActiveAndEnabled()) return root.Get();
    return nullptr;
}

void WidgetSystem::Unregister(UiRoot& root) {
    // Also drops entries whose root no longer exists.
    std::erase_if(_roots, [&](const Ref<UiRoot>& r) { return r.Get() == &root || !r; });
}

std::vector<WidgetSystem::Item> WidgetSystem::Collect(UiRoot& root) {
    struct Walk {
        std::vector<WidgetSystem::Item> items;
        int sequence = 0;
        glm::mat4 rootToScreen{1};

        // Alpha, clip and panel are passed by value, so what one object changes reaches its
        // subtree but not its siblings.
        void Visit(Object& object, float alpha, glm::vec4 clip, std::pair<int, int> panel) {
            std::vector<Widget*> widgets;
            for (const auto& c : object.Components())
                if (auto* w = ComponentCast<Widget>(c.get()); w && w->Enabled()) widgets.push_back(w);
            // Anchors first, so that everything below is placed from where this lands.
            for (Widget* w : widgets)
                if (w->IsAnchored()) Guard(w, [&] { w->UpdateAnchors(); });
            // Read only now, since UpdateAnchors may just have moved the object.
            const glm::mat4 matrix = rootToScreen * RootSpaceMatrix(object);
            // The object's vertical scale relative to the root, 1 when unscaled; the floor avoids
            // dividing by zero.
            const float scale =
                glm::length(glm::vec3(matrix[1])) / std::max(glm::length(glm::vec3(rootToScreen[1])), 1e-6f);
            float childAlpha = alpha;
            for (Widget* w : widgets) {
                // A panel comes first among its own widgets.
                int depth = w->depth;
                if (auto* p = ComponentCast<Panel>(w)) {
                    // The panel starts a new group for itself and what lies below it, until a
                    // nested panel starts its own. The sequence number keeps two panels of equal
                    // depth apart, and INT_MIN sorts the panel ahead of its widgets.
                    panel = {p->depth, sequence};
                    depth = INT_MIN;
                    if (p->clipping) clip = Intersect(clip, ScreenBox(p->LocalRect(), matrix));
                }
                // The item stores the alpha from above, without the widget's own; that one goes
                // into childAlpha for the objects below.
                items.push_back(
                    {w, matrix, clip, alpha, scale, panel.first, panel.second, depth, sequence++});
                childAlpha *= w->Alpha();
            }
            // Children of a disabled widget are still visited, while an inactive child takes its
            // whole subtree out.
            for (int i = 0; i < object.ChildCount(); ++i) {
                Object& child = *object.Child(i);
                if (child.ActiveInHierarchy()) Visit(child, childAlpha, clip, panel);
            }
        }
    };
    Walk walk;
    const float ppu = root.PixelsPerUnit();
    const glm::vec2 screen = root.Size() * ppu;
    walk.rootToScreen = glm::translate(glm::mat4(1), glm::vec3(screen * 0.5f, 0)) *
                        glm::scale(glm::mat4(1), glm::vec3(ppu, ppu, 1));
    // The root's own widgets come before every panel.
    walk.Visit(root.GetObject(), 1, {-1e9f, -1e9f, 1e9f, 1e9f}, {INT_MIN, -1});
    // Panels by depth (then as met), and the widgets of each by depth (then in hierarchy order).
    std::stable_sort(walk.items.begin(), walk.items.end(), [](const Item& a, const Item& b) {
        // Two panels of depth 3 met at sequences 4 and 9 come out whole, one after the other: a
        // widget of depth 100 in the first still sorts before one of depth 0 in the second.
        return std::tuple(a.panelDepth, a.panelSequence, a.depth, a.sequence) <
               std::tuple(b.panelDepth, b.panelSequence, b.depth, b.sequence);
    });
    return walk.items;
}

void WidgetSystem::Layout() {
    // The items are thrown away; the wanted effect is the anchoring that Collect does on its way.
    // The list is copied so that a root registering or leaving meanwhile can't invalidate the
    // loop.
    for (const Ref<UiRoot>& root : std::vector<Ref<UiRoot>>(_roots))
        if (root && root->IsActiveAndEnabled()) Collect(*root);
}

std::vector<Widget*> WidgetSystem::DrawOrder() {
    std::vector<Widget*> order;
    for (const Ref<UiRoot>& root : std::vector<Ref<UiRoot>>(_roots))
        if (root && root->IsActiveAndEnabled())
            for (const Item& item : Collect(*root)) order.push_back(item.widget.Get());
    return order;
}

Widget* WidgetSystem::Raycast(glm::vec2 screen) {
    // Later roots, and later widgets of a root, lie on top.
    std::vector<Ref<UiRoot>> roots;
    for (const Ref<UiRoot>& root : _roots)
        if (root && root->IsActiveAndEnabled()) roots.push_back(root);
    std::stable_sort(roots.begin(), roots.end(), [](const Ref<UiRoot>& a, const Ref<UiRoot>& b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (auto r = roots.rbegin(); r != roots.rend(); ++r) {
        const std::vector<Item> items = Collect(**r);
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Widget* w = it->widget.Get();
            if (!w || !w->raycastTarget) continue;
            if (screen.x < it->clip.x || screen.y < it->clip.y || screen.x > it->clip.z ||
                screen.y > it->clip.w)
                continue;
            // Taking the point into the widget's own space makes the test hold for rotated and
            // scaled widgets too. Alpha plays no part, so a fully transparent target is still hit.
            const glm::vec2 local = glm::vec2(glm::inverse(it->matrix) * glm::vec4(screen, 0, 1));
            if (w->LocalRect().Contains(local)) return w;
        }
    }
    return nullptr;
}

void WidgetSystem::Build(std::vector<CanvasDrawList>& lists) {
    for (const Ref<UiRoot>& root : std::vector<Ref<UiRoot>>(_roots)) {
        if (!root || !root->IsActiveAndEnabled()) continue;
        CanvasDrawList& list = lists.emplace_back();
        list.sortingOrder = root->sortingOrder;
        const float ppu = root->PixelsPerUnit();
        for (const Item& item : Collect(*root)) {
            Widget* w = item.widget.Get();
            // An earlier Emit may have destroyed this widget.
            if (!w) continue;
            DrawContext context;
            context.matrix = item.matrix;
            context.rect = w->LocalRect();
            context.alpha = item.parentAlpha;
            context.scale = ppu * item.pixelScale;
            context.clip = item.clip;
            // Points into the list just appended, which may move when the next root's list is
            // added, so the pointer is good during Emit but not for keeping.
            context.out = &list.quads;
            Guard(w, [&] { w->Emit(context); });
        }
    }
}

void WidgetSystem::Process() {
    const std::vector<Pointer> pointers = World::Current().GetInput().Pointers();
    // Even with no pointers left, open presses need the pass at the end that lets vanished fingers
    // go.
    if (pointers.empty() && _presses.empty()) return;
    for (Press& p : _presses) p.seen = false;
    for (const Pointer& pointer : pointers) {
        auto it = std::find_if(_presses.begin(), _presses.end(),
                               [&](const Press& p) { return p.id == pointer.id; });
        if (it == _presses.end()) {
            // A finger first seen in mid-gesture is ignored until it goes down anew.
            if (pointer.phase != PointerPhase::Began) continue;
            Press fresh;
            fresh.id = pointer.id;
            fresh.start = fresh.last = pointer.position;
            if (Widget* hit = Raycast(pointer.position)) fresh.target = &hit->GetObject();
            _presses.push_back(fresh);
            Press& press = _presses.back();
            press.seen = true;
            if (!press.target) continue;
            press.hovered = true;
            const Ref<Object> target = press.target;
            Send<IHoverHandler>(target, pointer.id, pointer.position,
                                [](IHoverHandler& h) { h.OnHover(true); });
            Send<IPressHandler>(target, pointer.id, pointer.position,
                                [](IPressHandler& h) { h.OnPress(true); });
            continue;
        }
        const size_t index = static_cast<size_t>(it - _presses.begin());
        _presses[index].seen = true;
        const glm::vec2 delta = pointer.position - _presses[index].last;
        if (delta != glm::vec2(0)) {
            _presses[index].last = pointer.position;
            // The farthest distance from the start, not the length of the path: a drag out to 50
            // pixels and back leaves 50, which is over the default threshold of 40 and rules out
            // the click.
            _presses[index].travel =
                std::max(_presses[index].travel, glm::length(pointer.position - _presses[index].start));
            const Ref<Object> target = _presses[index].target;
            Send<IDragHandler>(target, pointer.id, pointer.position,
                               [&](IDragHandler& h) { h.OnDrag(delta); });
            Widget* under = Raycast(pointer.position);
            const bool over = under && target && &under->GetObject() == target.Get();
            // Hover is sent only when it changes, as the finger leaves or re-enters the object it
            // pressed.
            if (target && over != _presses[index].hovered) {
                _presses[index].hovered = over;
                Send<IHoverHandler>(target, pointer.id, pointer.position,
                                    [&](IHoverHandler& h) { h.OnHover(over); });
            }
        }
        if (pointer.phase == PointerPhase::Ended) {
            // Release gets a copy, and the entry is marked with INT_MIN beforehand so that it no
            // longer matches the finger. Marked entries are erased after both loops, because
            // erasing inside the second would break its iteration.
            Press ended = _presses[index];
            _presses[index].id = INT_MIN;
            Release(ended, true);
        }
    }
    // A finger that went away without lifting (focus lost, the app paused) lets go without a click.
    for (Press& p : _presses)
        if (!p.seen && p.id != INT_MIN) {
            Press gone = p;
            p.id = INT_MIN;
            Release(gone, false);
        }
    std::erase_if(_presses, [](const Press& p) { return p.id == INT_MIN; });
}

// The target hears the end of the press first, then the click if there is one, then the end of the
// hover.
void WidgetSystem::Release(Press& press, bool click) {
    if (!press.target) return;
    const Ref<Object> target = press.target;
    Send<IPressHandler>(target, press.id, press.last, [](IPressHandler& h) { h.OnPress(false); });
    if (click && press.travel <= clickThreshold) {
        // Cast after OnPress(false), so whatever that handler moved or hid already counts. The
        // finger must still be over the object it pressed.
        Widget* under = Raycast(press.last);
        if (under && &under->GetObject() == target.Get())
            Send<IClickHandler>(target, press.id, press.last, [](IClickHandler& h) { h.OnClick(); });
    }
    if (press.hovered)
        Send<IHoverHandler>(target, press.id, press.last, [](IHoverHandler& h) { h.OnHover(false); });
}

}  // namespace engine::widgets
