#pragma once
// Questions to the physics world of the running app: rays, overlaps, gravity and which layers collide. Steps
// of 0.02 s run inside World::Frame; triggers report after each step.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

enum class QueryTriggers { Ignore, Collide };

class Physics {
public:
    /// The nearest collider (triggers excepted) along the ray within maxDistance.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit, LayerMask layers = kAllLayers);
    /// Colliders touching the sphere, into results; returns how many (at most results.size()).
    static int OverlapSphere(const glm::vec3& centre, float radius, std::span<Collider*> results,
                             LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                                LayerMask layers = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Ignore);

    static glm::vec3 Gravity();
    /// Whether bodies of two layers collide (both ways). All do at first.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);

    /// Bodies in the world, those at rest apart included, for the curious and the benchmarks.
    static int BodyCount();
};

}  // namespace engine
