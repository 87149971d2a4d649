/*
 * Keeps per-run lists of the enabled mesh renderers, blob shadows and camera faders, and works out
 * how far the camera's view fades them. An enabled renderer stands either in the moving list or,
 * once at rest, in a grid cell shared with others of the same mesh. Rest and Wake move it from one
 * to the other, and enabling or disabling enters or leaves whichever applies. Before a picture is
 * drawn, ApplyAll resets the fades in the lists and then lets the faders lower them.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "engine/core/run_state.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
/// In the order added; a removal leaves a null slot, and the list closes up once half of it is holes, so
/// that removing one of thousands costs no walk over them.
template <class T>
struct Registry {
    std::vector<Ref<T>> items;
    std::unordered_map<const T*, size_t> at;
    size_t holes = 0;
    void Add(T* t) {
        at[t] = items.size();
        items.emplace_back(t);
    }
    void Remove(T* t) {
        const auto it = at.find(t);
        if (it == at.end()) return;
        items[it->second] = {};
        at.erase(it);
        // Of four items, the first two removals give 2 and 4, which are not above 4; the third
        // gives 6 and closes the list up. Indices shift only then, so `at` is rebuilt only then.
        if (++holes * 2 <= items.size()) return;
        std::erase_if(items, [](const Ref<T>& r) { return !r; });
        at.clear();
        for (size_t i = 0; i < items.size(); ++i) at[items[i].Get()] = i;
        holes = 0;
    }
};

// Ordered by x, then z, then y, then mesh, so two meshes lying in one place keep separate cells.
struct CellKey {
    int x, z, y;
    const render::MeshData* mesh;
    auto operator<=>(const CellKey&) const = default;  // NOLINT(modernize-use-nullptr): not a pointer
};

struct RestingRegistry {
    std::map<CellKey, MeshRenderer::RestingCell> cells;
    std::unordered_map<const MeshRenderer*, CellKey> keys;
    // Points into the nodes of `cells`, which a std::map leaves in place while others come and go.
    // Adding or erasing a cell clears `listed`, so List refills this before handing it out again;
    // don't hold it across a Lay or Lift.
    std::vector<MeshRenderer::RestingCell*> list;
    bool listed = true;
    const std::vector<MeshRenderer::RestingCell*>& List() {
        if (!listed) {
            list.clear();
            for (auto& [key, cell] : cells) list.push_back(&cell);
            listed = true;
        }
        return list;
    }
};

int CellOf(float v, float size) {
    // Floor keeps the cells equally wide across zero: with size 0.5, -0.2 falls in cell -1 and 0.2
    // in cell 0, where a plain cast would put both in 0.
    return static_cast<int>(std::floor(v / size));
}
}  // namespace

const std::vector<Ref<MeshRenderer>>& MeshRenderer::All() {
    return RunState<Registry<MeshRenderer>>().items;
}
void MeshRenderer::OnEnable() {
    fade = 1;
    if (_resting) {
        Lay();
    } else {
        RunState<Registry<MeshRenderer>>().Add(this);
    }
}
void MeshRenderer::OnDisable() {
    if (_laid) {
        Lift();
    } else {
        RunState<Registry<MeshRenderer>>().Remove(this);
    }
}

void MeshRenderer::Rest() {
    if (_resting) return;
    _resting = true;
    if (!IsActiveAndEnabled()) return;
    RunState<Registry<MeshRenderer>>().Remove(this);
    Lay();
}

void MeshRenderer::Wake() {
    if (!_resting) return;
    _resting = false;
    // A disabled renderer is not laid; with `_resting` now false, OnEnable will put it in the
    // moving list.
    if (!_laid) return;
    Lift();
    RunState<Registry<MeshRenderer>>().Add(this);
}

void MeshRenderer::Lay() {
    if (!mesh) return;
    const glm::mat4 model = GetObject().LocalToWorld();
    const glm::vec3 at(model * glm::vec4(mesh->boundsCenter, 1));
    const CellKey key{CellOf(at.x, kRestCell), CellOf(at.z, kRestCell), CellOf(at.y, kRestCellHeight),
                      mesh.get()};
    auto& registry = RunState<RestingRegistry>();
    auto [it, added] = registry.cells.try_emplace(key);
    RestingCell& cell = it->second;
    // The first renderer in a cell supplies the placement and tint drawn for all; later ones only
    // join the members.
    if (added) {
        cell.mesh = mesh.get();
        cell.model = model;
        cell.tint = tint;
        registry.listed = false;
    }
    cell.members.emplace_back(this);
    registry.keys[this] = key;
    _laid = true;
}

void MeshRenderer::Lift() {
    _laid = false;
    auto& registry = RunState<RestingRegistry>();
    const auto found = registry.keys.find(this);
    if (found == registry.keys.end()) return;
    const auto it = registry.cells.find(found->second);
    // The cell is looked up before this erase, which destroys the key `found` refers to.
    registry.keys.erase(found);
    if (it == registry.cells.end()) return;
    RestingCell& cell = it->second;
    const bool shown = !cell.members.empty() && cell.members.front().Get() == this;
    std::erase_if(cell.members, [this](const Ref<MeshRenderer>& r) { return !r || r.Get() == this; });
    if (cell.members.empty()) {
        registry.cells.erase(it);
        registry.listed = false;
    } else if (shown) {
        // The one drawn for the cell has gone: the next one shows where it lies.
        const MeshRenderer& next = *cell.members.front();
        cell.model = next.GetObject().LocalToWorld();
        cell.tint = next.tint;
    }
}

const std::vector<MeshRenderer::RestingCell*>& MeshRenderer::RestingCells() {
    return RunState<RestingRegistry>().List();
}

const std::vector<Ref<BlobShadow>>& BlobShadow::All() {
    return RunState<Registry<BlobShadow>>().items;
}
void BlobShadow::OnEnable() {
    fade = 1;
    RunState<Registry<BlobShadow>>().Add(this);
}
void BlobShadow::OnDisable() {
    RunState<Registry<BlobShadow>>().Remove(this);
}

const std::vector<Ref<CameraFade>>& CameraFade::All() {
    return RunState<Registry<CameraFade>>().items;
}
void CameraFade::OnEnable() {
    RunState<Registry<CameraFade>>().Add(this);
}
void CameraFade::OnDisable() {
    RunState<Registry<CameraFade>>().Remove(this);
}

namespace {
void FadeBelow(Object& object, float fade) {
    for (const auto& component : object.Components()) {
        if (auto* renderer = ComponentCast<MeshRenderer>(component.get())) renderer->fade = fade;
        if (auto* shadow = ComponentCast<BlobShadow>(component.get())) shadow->fade = fade;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = *object.Child(i);
        // A child with its own fader is left to that one, so a nested fader's value is not
        // overwritten from above.
        if (child.ActiveSelf() && !child.HasComponent<CameraFade>()) FadeBelow(child, fade);
    }
}
}  // namespace

void CameraFade::ApplyAll(const Camera& camera) {
    struct Faded {
        bool any = false;
    };
    // Remembers that the last call faded, so one more pass restores everything when the clear view
    // ends; calls after that return at once.
    bool& faded = RunState<Faded>().any;
    const bool clear = camera.clearDistance > 0;
    if (!clear && !faded) return;
    // Everything is put back first: what left a faded body since the last picture must not stay faded.
    for (const auto& ref : MeshRenderer::All())
        if (MeshRenderer* r = ref.Get()) r->fade = 1;
    for (const auto& ref : BlobShadow::All())
        if (BlobShadow* s = ref.Get()) s->fade = 1;
    faded = clear;
    if (!clear) return;
    const glm::vec3 eye = camera.GetObject().Position();
    for (const auto& ref : All())
        if (CameraFade* fader = ref.Get()) fader->Apply(eye, camera.clearDistance, camera.clearBand);
}

void CameraFade::Apply(glm::vec3 eye, float clearDistance, float band) {
    Object& object = GetObject();
    const float distance = glm::distance(eye, object.Position() + glm::vec3(0, height, 0));
    // With a clear distance of 2 and a band of 1, a distance of 2.25 gives 0.25. The floor under
    // `band` avoids a division by zero.
    const float fade = std::clamp((distance - clearDistance) / std::max(band, 1e-3f), 0.f, 1.f);
    if (fade < 1) FadeBelow(object, fade);
}

}  // namespace engine
