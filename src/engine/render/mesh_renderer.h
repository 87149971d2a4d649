#pragma once
// Components that put the kit's meshes into the world: a mesh on an object, and a blob shadow under it.

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Camera;

class MeshRenderer : public Behaviour {
public:
    // Set by the scene.
    std::shared_ptr<const render::MeshData> mesh;
    Color tint = kWhite;
    /// Bands scrolling over the surface (water in a pipe, a picture on a screen); off by default.
    render::ScrollPattern pattern{};
    /// Set by a CameraFade above it while the view asks: 1 drawn as it is, 0 not drawn at all.
    float fade = 1;

    /// Every enabled renderer of the run that is not at rest, in the order they were enabled; a slot may
    /// read null.
    static const std::vector<Ref<MeshRenderer>>& All();

    /// Lays the renderer to rest: its object stays where it is until Wake. Renderers at rest are kept by
    /// cells of space, and of those of one mesh that lie in one cell, on one another, only one is drawn; a
    /// view visits the cells, not the renderers, so that thousands at rest cost next to nothing.
    void Rest();
    void Wake();
    bool IsResting() const { return _resting; }

    /// A cell of renderers at rest: the one drawn for all of them, where it stands.
    struct RestingCell {
        const render::MeshData* mesh = nullptr;
        glm::mat4 model{1};
        Color tint = kWhite;
        std::vector<Ref<MeshRenderer>> members;
    };
    /// The cells with renderers at rest that are enabled.
    static const std::vector<RestingCell*>& RestingCells();
    /// The edge of a cell across the floor, and its height.
    static constexpr float kRestCell = .5f;
    static constexpr float kRestCellHeight = .25f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Lay();
    void Lift();

    bool _resting = false;
    bool _laid = false;
};

/// A soft dark disc on the floor under the object.
class BlobShadow : public Behaviour {
public:
    float radius = 0.5f;
    /// Height of the floor it falls on.
    float floorY = 0;
    /// Set by a CameraFade on its object: the shadow shrinks with what casts it.
    float fade = 1;

    static const std::vector<Ref<BlobShadow>>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades its object's renderers and shadow, down to the next fader below, when the main camera asks for a
/// clear view (Camera::clearDistance): gone nearer than that distance, back over the band beyond it.
class CameraFade : public Behaviour {
public:
    /// Where the distance is measured, above the object.
    float height = 1;

    static const std::vector<Ref<CameraFade>>& All();
    /// Sets the fades that the camera's clear view asks for, and puts everything back once it no longer
    /// asks; drawing calls it before every picture.
    static void ApplyAll(const Camera& camera);
    /// Fades what it covers for an eye at that point.
    void Apply(glm::vec3 eye, float clearDistance, float band);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
