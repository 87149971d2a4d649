#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace engine {

namespace {
template <class T>
struct Registry {
    std::vector<Ref<T>> items;
    void Add(T* t) { items.emplace_back(t); }
    void Remove(T* t) {
        std::erase_if(items, [t](const Ref<T>& r) { return !r || r.Get() == t; });
    }
};
}  // namespace

const std::vector<Ref<MeshRenderer>>& MeshRenderer::All() {
    return RunState<Registry<MeshRenderer>>().items;
}
void MeshRenderer::OnEnable() {
    RunState<Registry<MeshRenderer>>().Add(this);
}
void MeshRenderer::OnDisable() {
    RunState<Registry<MeshRenderer>>().Remove(this);
}

const std::vector<Ref<BlobShadow>>& BlobShadow::All() {
    return RunState<Registry<BlobShadow>>().items;
}
void BlobShadow::OnEnable() {
    RunState<Registry<BlobShadow>>().Add(this);
}
void BlobShadow::OnDisable() {
    RunState<Registry<BlobShadow>>().Remove(this);
}

}  // namespace engine
