/*
 * Tests the mesh's bounding sphere against the main camera in each LateUpdate and raises an event
 * only when the result changes, counting a missing camera, renderer or mesh as not visible.
 */
#include "engine/render/visibility_events.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"

namespace engine {

void OnVisibleEvents::LateUpdate() {
    const Camera* camera = Camera::Main();
    const MeshRenderer* renderer = GetComponent<MeshRenderer>();
    bool visible = false;
    if (camera && renderer && renderer->mesh && renderer->IsActiveAndEnabled()) {
        const Object& o = GetObject();
        const glm::vec3 scale = o.LossyScale();
        // The largest axis scale keeps the sphere around a stretched mesh: radius 2 at scale (1,
        // 3, 1) becomes 6.
        const float radius = renderer->mesh->boundsRadius * std::max({scale.x, scale.y, scale.z});
        visible = camera->SeesSphere(o.TransformPoint(renderer->mesh->boundsCenter), radius);
    }
    if (visible == _visible) return;
    _visible = visible;
    (visible ? onBecameVisible : onBecameInvisible).Raise();
}

void OnVisibleEvents::OnDisable() {
    // A hidden object is seen by no camera.
    if (!_visible) return;
    _visible = false;
    onBecameInvisible.Raise();
}

}  // namespace engine
