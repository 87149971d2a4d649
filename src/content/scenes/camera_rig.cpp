/*
 * Poses a camera by turning it, then backing it off the target along its new forward.
 */
#include "content/scenes/camera_rig.h"

#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace content {

void PlaceCamera(engine::Object& camera, glm::vec3 target) {
    camera.SetEuler({kCameraPitch, 90, 0});
    camera.SetPosition(target - camera.Forward() * kCameraDistance);
    // A bare point without a lens, such as the rig's CameraPoint, takes the pose alone.
    if (auto* c = camera.GetComponent<engine::Camera>()) {
        c->fieldOfView = kCameraFieldOfView;
        c->nearClip = 20;
        c->farClip = 80;
    }
}

}  // namespace content
