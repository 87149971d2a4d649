#pragma once
// Owns the chunks of a level. On its third frame it takes the shell's camera, finds where the screen's
// corners meet the ground and the chunks' boxes; from then on its visibility pass switches every chunk on (as
// built, the pass keeps them all on) and the corners are found again whenever the screen changes size.

#include <glm/vec2.hpp>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shape_math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/camera.h"

namespace engine {
class Camera;
}
class Chunk;

class ChunkSystem : public engine::Behaviour {
public:
    static constexpr int kFramesBeforeCamera = 3;
    static constexpr float kCornerRayLength = 100;

    // Set by the scene.
    std::vector<engine::Ref<Chunk>> chunks;
    engine::LayerMask camPointsCalculationMask = engine::kAllLayers;
    /// Four objects put where the screen's corners meet the ground.
    std::vector<engine::Ref<engine::Object>> camPoints;
    /// A ground collider, active only while the corners are cast.
    engine::Ref<engine::Object> colliderForChunkSystem;

    void SwitchRenderers();
    bool IsPointInsideChunk(glm::vec3 point, const Chunk& chunk) const;
    /// Whether a ray from the first point toward the second hits the box.
    static bool LineItersectsBounds(glm::vec3 from, glm::vec3 to, const engine::physics::Aabb& box);

    bool HasCamera() const { return static_cast<bool>(_cam); }
    const std::vector<engine::physics::Aabb>& ChunkBounds() const { return _bounds; }

private:
    void Update() override;
    void OnDestroy() override;
    void CalculateCamPoints();
    void CalculateBounds();

    engine::Ref<engine::Camera> _cam;
    std::vector<engine::physics::Aabb> _bounds;
    glm::vec2 _prevScreen{0};
    int _frameCounter = 0;
};
