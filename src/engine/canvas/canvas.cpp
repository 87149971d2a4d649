/*
 * Lays out canvas trees, turns graphics into quads and answers what lies under a screen point.
 * Canvases register themselves while enabled, and Walk runs a LayoutPass over the root ones, which
 * writes rectangles and matrices into the elements and refills the shared target and shade
 * vectors. UpdateLayout stops there, while BuildDrawLists also emits quads and adds the lists of
 * other sources. Raycasts read the targets of the latest walk, so they reflect the layout as it
 * stood then, not changes made since.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/canvas/event_system.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// --- Canvas

float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // A size that is zero or negative would give a division by zero or a logarithm without a
    // finite value, so the scale falls back to 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Blending logarithms makes doubling and halving cancel out. With twice the reference width,
    // the reference height and match 0.5, the logs are 1 and 0, and the result is exp2(0.5), about
    // 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.f, 1.f));
}

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return worldPixelsPerUnit;
    const glm::vec2 screen = CanvasSystem::Get().ScreenSize();
    // The smaller ratio wins so that both reference sides fit: 1656 x 1792 against 828 x 1792
    // gives min(2, 1) = 1.
    if (expandToFit && referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

bool Canvas::IsRoot() const {
    const Object* parent = GetObject().Parent();
    // The search starts at the parent, since starting at this object would find the canvas itself.
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

void Canvas::OnEnable() {
    if (!GetObject().HasComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
    CanvasSystem::Get().Register(*this);
}

void Canvas::OnDisable() {
    CanvasSystem::Get().Unregister(*this);
}

// --- Graphic

Graphic::Graphic() {
    // Added at construction because GetRectTransform dereferences the component without a check.
    if (!GetObject().HasComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    return *GetObject().GetComponent<RectTransform>();
}

// --- DrawContext

glm::vec4 DrawContext::Premultiplied(const Color& c) const {
    // Group alpha is folded in before the multiplication: a colour alpha of 0.5 under a group
    // alpha of 0.5 gives 0.25, and red 1 becomes 0.25 as well.
    const float a = c.a * alpha;
    return {c.r * a, c.g * a, c.b * a, a};
}

CanvasQuad& DrawContext::AddQuad(const glm::vec2 points[4], const glm::vec2 uvs[4], const Color& color,
                                 TextureHandle texture) {
    CanvasQuad& q = out->emplace_back();
    for (int i = 0; i < 4; ++i) {
        q.corners[i] = glm::vec3(matrix * glm::vec4(points[i], 0, 1));
        // Screen quads are flattened, so a child's depth or tilt leaves no z in the output; world
        // quads keep theirs.
        if (!world) q.corners[i].z = 0;
        q.uv[i] = uvs[i];
        q.local[i] = points[i];
    }
    q.color = Premultiplied(color);
    q.texture = texture;
    q.clip = clip;
    return q;
}

CanvasQuad& DrawContext::AddRect(const Rect& r, glm::vec4 uv, const Color& color, TextureHandle texture) {
    const glm::vec2 points[4] = {r.min, {r.Max().x, r.min.y}, r.Max(), {r.min.x, r.Max().y}};
    // The region is (left, top, right, bottom) with v running down, so the bottom corners, which
    // come first, take uv.w.
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    return AddQuad(points, uvs, color, texture);
}

// --- CanvasSystem

CanvasSystem::CanvasSystem() : _texts(std::make_unique<TextCache>()) {}

CanvasSystem::~CanvasSystem() {
    _texts->FreeAll(_textures);
}

CanvasSystem& CanvasSystem::Get() {
    return RunState<CanvasSystem>();
}

void CanvasSystem::SetTextures(TextureFactory* textures) {
    if (textures == _textures) return;
    // The cached textures came from the old factory, so they are freed through it before the
    // pointer changes. The old factory must therefore still be alive here.
    _texts->FreeAll(_textures);
    _textures = textures;
}

void CanvasSystem::SetCamera(const glm::mat4& viewProjection) {
    _viewProjection = viewProjection;
}

glm::mat4 CanvasSystem::Camera() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->Projection(ScreenSize()) * camera->View() : _viewProjection;
}

glm::vec2 CanvasSystem::ScreenSize() const {
    World* world = World::CurrentOrNull();
    // Without a world the size equals the default reference resolution, which makes the default
    // scale factor 1.
    return world ? world->GetInput().ScreenSize() : glm::vec2(828, 1792);
}

void CanvasSystem::Register(Canvas& canvas) {
    EnsureHooked();
    for (const Ref<Canvas>& c : _canvases)
        if (c.Get() == &canvas) return;
    _canvases.emplace_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) {
    // Refs that have gone empty are swept out in the same step.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return c.Get() == &canvas || !c; });
}

void CanvasSystem::EnsureHooked() {
    // The hook is added on the first registration and not again; a second one would process
    // pointer events twice per frame.
    if (_hooked) return;
    _hooked = true;
    // Pointers go to the interface right after input, before any behaviour updates.
    World::Current().AddHook(FramePhase::Input, nullptr, [] { EventSystem::Get().Process(); });
}

void CanvasSystem::UpdateLayout() {
    Walk(false);
}

const std::vector<CanvasDrawList>& CanvasSystem::BuildDrawLists() {
    Walk(true);
    // Sources append after Walk has replaced the contents of _lists; run earlier, their lists
    // would be cleared. The returned reference shows new contents after the next build.
    for (const ListSource& source : _sources) GuardPath("interface list", [&] { source(_lists); });
    _texts->Collect(_pass, _textures);
    return _lists;
}

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    // Boxes that do not overlap come out inverted: (0, 0, 10, 10) and (20, 0, 30, 10) give (20, 0,
    // 10, 10), with the left edge beyond the right. Shaded tests for exactly this.
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

glm::vec4 ScreenBox(const Rect& rect, const glm::mat4& matrix) {
    // Starts inverted so that the first corner sets all four sides. A rotated rectangle yields the
    // upright box around it, which is larger than the rectangle.
    glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
    const glm::vec2 corners[4] = {
        rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = glm::vec2(matrix * glm::vec4(c, 0, 1));
        box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y)};
    }
    return box;
}

/// One walk over every canvas tree: layout, matrices, raycast targets and, when asked, quads.
class LayoutPass {
public:
    struct List {
        CanvasDrawList list;
        int sequence;
    };

    LayoutPass(CanvasSystem& system, bool emit) : _system(system), _emit(emit) {}

    void Root(Canvas& canvas, int sequence) {
        Object& object = canvas.GetObject();
        RectTransform& rt = *object.GetComponent<RectTransform>();
        const bool world = canvas.renderMode == RenderMode::WorldSpace;
        _canvas = &canvas;
        _world = world;
        _scale = canvas.ScaleFactor();
        glm::mat4 matrix;
        if (world) {
            matrix = object.LocalToWorld();
        } else {
            const glm::vec2 screen = _system.ScreenSize();
            rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
            // The root is sized in canvas units and scaled back up by the matrix. On a 1656 x 3584
            // screen at scale 2 it is 828 x 1792; with a centred pivot the left edge lies at -414
            // * 2 + 828 = 0.
            rt.sizeDelta = screen / _scale;
            matrix = glm::translate(glm::mat4(1), glm::vec3(rt.pivot * screen, 0)) *
                     glm::scale(glm::mat4(1), glm::vec3(_scale, _scale, 1));
        }
        rt._root = true;
        rt._rect = {-rt.pivot * rt.sizeDelta, rt.sizeDelta};
        const int list = PushList(canvas.sortingOrder, sequence);
        State state{1.f, true, {-1e9f, -1e9f, 1e9f, 1e9f}, list};
        // Reads the shades gathered so far, so the screen canvases must have been walked before
        // this one.
        _shaded = world && Shaded(rt._rect, matrix);
        Element(object, rt._rect, matrix, state, true);
    }

    std::vector<List> lists;

private:
    struct State {
        float alpha;
        bool blocks;
        glm::vec4 clip;
        int list;
    };

    int PushList(int sortingOrder, int sequence) {
        List& l = lists.emplace_back();
        l.list.worldSpace = _world;
        l.list.sortingOrder = sortingOrder;
        l.sequence = sequence;
        // An index is returned because a later emplace_back for a nested canvas may move the lists
        // and invalidate a reference.
        return static_cast<int>(lists.size()) - 1;
    }

    /// The components a layout reads on one element, each the first of its kind, found in one pass.
    struct Parts {
        RectTransform* rect = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* canvas = nullptr;
        LayoutGroup* layout = nullptr;
        ContentSizeFitter* fitter = nullptr;
        bool mask = false;
        bool shade = false;
    };

    /// Whether a world canvas's rectangle, seen through the camera, meets a shade on the screen.
    bool Shaded(const Rect& rect, const glm::mat4& toWorld) const {
        if (_system._shades.empty()) return false;
        const glm::mat4 toClip = _system.Camera() * toWorld;
        const glm::vec2 screen = _system.ScreenSize();
        glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
        const glm::vec2 corners[4] = {
            rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
        for (const glm::vec2& c : corners) {
            const glm::vec4 clip = toClip * glm::vec4(c, 0, 1);
            // A corner at or behind the camera plane has no usable projection, so the whole canvas
            // counts as unshaded.
            if (clip.w <= 0) return false;
            const glm::vec2 p = (glm::vec2(clip) / clip.w * .5f + .5f) * screen;
            box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y)};
        }
        return std::any_of(_system._shades.begin(), _system._shades.end(), [&](const glm::vec4& shade) {
            const glm::vec4 meet = Intersect(box, shade);
            // Strict comparisons: boxes that merely share an edge do not meet.
            return meet.x < meet.z && meet.y < meet.w;
        });
    }

    static Parts Find(const Object& object) {
        Parts parts;
        for (const auto& component : object.Components()) {
            Component* c = component.get();
            if (c->IsRemoved()) continue;
            if (!parts.rect) parts.rect = ComponentCast<RectTransform>(c);
            if (!parts.group) parts.group = ComponentCast<CanvasGroup>(c);
            if (!parts.canvas) parts.canvas = ComponentCast<Canvas>(c);
            if (!parts.layout) parts.layout = ComponentCast<LayoutGroup>(c);
            if (!parts.fitter) parts.fitter = ComponentCast<ContentSizeFitter>(c);
            parts.mask = parts.mask || ComponentCast<RectMask>(c);
            parts.shade = parts.shade || ComponentCast<WorldCanvasShade>(c);
        }
        return parts;
    }

    void Element(Object& object, const Rect& rect, const glm::mat4& matrix, State state, bool isRoot) {
        Element(object, Find(object), rect, matrix, state, isRoot);
    }

    // Stores the element's result, applies its group, canvas, mask and layout, handles its own
    // graphics, then recurses into the children, so children are drawn over their parent. State is
    // passed by value, which keeps changes made here within this subtree and away from siblings.
    void Element(Object& object, const Parts& parts, const Rect& rect, const glm::mat4& matrix, State state,
                 bool isRoot) {
        RectTransform* rt = parts.rect;
        if (rt) {
            rt->_rect = rect;
            rt->_output = matrix;
            rt->_canvas = _canvas;
            rt->_pass = _system._pass;
        }
        if (CanvasGroup* group = parts.group) {
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocks =
                group->ignoreParentGroups ? group->blocksRaycasts : state.blocks && group->blocksRaycasts;
        }
        if (!isRoot)
            if (Canvas* nested = parts.canvas; nested && nested->overrideSorting && nested->Enabled())
                state.list = PushList(nested->sortingOrder, lists[static_cast<size_t>(state.list)].sequence);
        // Narrowed before the graphics loop, so a mask clips the element's own graphics along with
        // its children.
        if (rt && !_world && parts.mask) state.clip = Intersect(state.clip, ScreenBox(rect, matrix));
        if (rt && !_world && parts.shade) _system._shades.push_back(ScreenBox(rect, matrix));
        // Arranged before the child loop, which reads the children's rectangles.
        if (LayoutGroup* group = parts.layout) group->Arrange(rect);

        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            // A shaded canvas is still laid out, but its graphics give neither quads nor targets.
            if (!graphic || !graphic->Enabled() || _shaded) continue;
            if (_emit) {
                DrawContext context;
                context.matrix = matrix;
                context.rect = rect;
                context.alpha = state.alpha;
                context.scale = _scale * PixelScale(matrix);
                context.world = _world;
                context.clip = state.clip;
                context.out = &lists[static_cast<size_t>(state.list)].list.quads;
                Guard(graphic, [&] { graphic->Emit(context); });
            }
            // Targets are recorded whether or not quads are emitted, so UpdateLayout alone is
            // enough for raycasts. The list index stored here is provisional; Walk replaces it
            // with a rank.
            if (graphic->raycastTarget && state.blocks)
                _system._targets.push_back({graphic, _canvas, glm::inverse(matrix), rect, state.clip,
                                            graphic->passThrough, _world, state.list,
                                            static_cast<int>(_system._targets.size())});
        }

        for (int i = 0; i < object.ChildCount(); ++i) {
            Object& child = *object.Child(i);
            if (!child.ActiveInHierarchy()) continue;
            const Parts childParts = Find(child);
            if (childParts.canvas && !childParts.canvas->Enabled()) continue;
            RectTransform* childRect = childParts.rect;
            // The fitter has to run before PivotIn and RectIn, or they would work from the size it
            // had before.
            if (childRect && childParts.fitter) childParts.fitter->Apply();
            // A child without a RectTransform is placed by its local position and passes its
            // parent's rectangle on to its own children.
            const glm::vec2 pivot = childRect ? childRect->PivotIn(rect) : glm::vec2(child.LocalPosition());
            const glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(pivot, child.LocalPosition().z)) *
                                    glm::mat4_cast(child.LocalRotation()) *
                                    glm::scale(glm::mat4(1), child.LocalScale());
            Element(child, childParts, childRect ? childRect->RectIn(rect) : rect, matrix * local, state,
                    false);
        }
    }

    /// How much the element is scaled beyond the canvas scale, so that text is rasterised at its drawn size.
    float PixelScale(const glm::mat4& matrix) const {
        // Compares the lengths of the Y axes. On a screen canvas at scale 2, an element scaled by
        // 1.5 has a drawn length of 3, so this returns 1.5 and the context scale becomes 3 pixels
        // per unit.
        const float drawn = glm::length(glm::vec3(matrix[1]));
        const float base = _world ? glm::length(glm::vec3(_canvas->GetObject().LocalToWorld()[1])) : _scale;
        return base > 0 ? drawn / base : 1;
    }

    CanvasSystem& _system;
    bool _emit;
    Canvas* _canvas = nullptr;
    bool _world = false;
    bool _shaded = false;
    float _scale = 1;
};

void CanvasSystem::Walk(bool emit) {
    // Elements reached by this walk are stamped with the new number.
    ++_pass;
    _targets.clear();
    _shades.clear();
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : _canvases)
        if (c->IsActiveAndEnabled() && c->IsRoot()) roots.push_back(c.Get());
    LayoutPass pass(*this, emit);
    // Screen canvases first: world ones are measured against their shades.
    for (const bool world : {false, true})
        for (size_t i = 0; i < roots.size(); ++i)
            if ((roots[i]->renderMode == RenderMode::WorldSpace) == world)
                pass.Root(*roots[i], static_cast<int>(i));

    // Screen lists by sorting order, then world lists; ties keep the order of the canvases.
    std::vector<int> order(pass.lists.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    auto key = [&](int i) {
        const LayoutPass::List& l = pass.lists[static_cast<size_t>(i)];
        // World lists ignore their sorting order here. The index at the end makes every key
        // unique, so the unstable std::sort still gives one fixed order.
        return std::tuple(l.list.worldSpace ? 1 : 0, l.list.worldSpace ? 0 : l.list.sortingOrder, l.sequence,
                          i);
    };
    std::sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    std::vector<int> rank(order.size());
    // Inverts the permutation: order {2, 0, 1} means list 2 is drawn first, so rank becomes {1, 2,
    // 0}. Targets can then be compared by drawing position.
    for (size_t r = 0; r < order.size(); ++r) rank[static_cast<size_t>(order[r])] = static_cast<int>(r);
    for (Target& t : _targets) t.list = rank[static_cast<size_t>(t.list)];
    // A layout without emission leaves the lists of the last build in place.
    if (!emit) return;
    _lists.clear();
    for (int i : order) _lists.push_back(std::move(pass.lists[static_cast<size_t>(i)].list));
}

bool CanvasSystem::IsCovered(glm::vec2 screen) const {
    return std::any_of(_covers.begin(), _covers.end(), [&](const Cover& cover) { return cover(screen); });
}

std::vector<CanvasHit> CanvasSystem::Raycast(glm::vec2 screen) const {
    if (IsCovered(screen)) return {};
    return RaycastCanvases(screen);
}

std::vector<CanvasHit> CanvasSystem::RaycastCanvases(glm::vec2 screen) const {
    // Screen canvases lie over world ones; within them the later drawn is on top.
    struct Found {
        const Target* target;
    };
    std::vector<Found> found;
    const glm::vec2 size = ScreenSize();
    const glm::vec2 ndc = screen / size * 2.f - 1.f;
    const glm::mat4 unproject = glm::inverse(Camera());
    for (const Target& t : _targets) {
        // The graphic may have been destroyed or disabled since the walk that recorded it.
        if (!t.graphic || !t.graphic->IsActiveAndEnabled()) continue;
        glm::vec2 local;
        if (t.world) {
            // The point is unprojected at both ends of the clip depth range, giving a segment in
            // the element's space, where the element lies in the plane z = 0. With a.z = 4 and d.z
            // = -8, s is 0.5 and the hit is halfway along.
            glm::vec4 a = t.inverse * unproject * glm::vec4(ndc, -1, 1);
            glm::vec4 b = t.inverse * unproject * glm::vec4(ndc, 1, 1);
            a /= a.w;
            b /= b.w;
            const glm::vec3 d = glm::vec3(b - a);
            // The segment runs parallel to the element's plane, and dividing by d.z would blow up.
            if (std::abs(d.z) < 1e-9f) continue;
            const float s = -a.z / d.z;
            // The crossing lies outside the visible depth range.
            if (s < 0 || s > 1) continue;
            local = glm::vec2(glm::vec3(a) + d * s);
        } else {
            // The mask is tested in screen pixels, so parts cut off by a clip cannot be hit.
            if (screen.x < t.clip.x || screen.y < t.clip.y || screen.x > t.clip.z || screen.y > t.clip.w)
                continue;
            local = glm::vec2(t.inverse * glm::vec4(screen, 0, 1));
        }
        if (t.rect.Contains(local)) found.push_back({&t});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.target->world != b.target->world) return !a.target->world;
        if (a.target->list != b.target->list) return a.target->list > b.target->list;
        return a.target->order > b.target->order;
    });
    std::vector<CanvasHit> hits;
    for (const Found& f : found) {
        hits.push_back({f.target->graphic, f.target->canvas, f.target->passThrough});
        // The blocking element itself is included, and the search ends after it.
        if (!f.target->passThrough) break;
    }
    return hits;
}

}  // namespace engine
