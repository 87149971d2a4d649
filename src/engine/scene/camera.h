#pragma once
// A camera on a scene object: it looks along the object's +Z with +Y up. The renderer draws through the
// main one; the interface converts through it.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
};

class Camera : public Behaviour {
public:
    // Set by the scene.
    float fieldOfView = 30;  ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 200;
    Color background = Color::Hex("8FD46B");
    /// A clear view: what fades near the camera (CameraFade) is not drawn nearer than this, and comes back
    /// over the band beyond it; 0 draws everything.
    float clearDistance = 0;
    float clearBand = .6f;

    /// The first enabled camera that was tagged main, or null.
    static Camera* Main();
    void MakeMain();

    glm::mat4 View() const;
    glm::mat4 Projection(glm::vec2 screen) const;
    /// Screen pixels from the bottom left, and z the distance along the view (negative behind the camera).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    Ray ScreenPointToRay(glm::vec2 point) const;
    /// Whether any part of a sphere lies in the view.
    bool SeesSphere(const glm::vec3& centre, float radius) const;
    glm::vec2 ScreenSize() const;

private:
    void OnDestroy() override;
};

}  // namespace engine
