#pragma once
// Components that put the kit's meshes into the world: a mesh on an object, and a blob shadow under it.

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/behaviour.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    // Set by the scene.
    std::shared_ptr<const render::MeshData> mesh;
    Color tint = kWhite;
    /// Bands scrolling over the surface (water in a pipe, a picture on a screen); off by default.
    render::ScrollPattern pattern{};

    /// Every enabled renderer of the run, in the order they were enabled.
    static const std::vector<Ref<MeshRenderer>>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A soft dark disc on the floor under the object.
class BlobShadow : public Behaviour {
public:
    float radius = 0.5f;
    /// Height of the floor it falls on.
    float floorY = 0;

    static const std::vector<Ref<BlobShadow>>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
