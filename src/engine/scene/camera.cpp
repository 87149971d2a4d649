/*
 * Keeps one main camera in the run state and converts between world space and the screen. View and
 * Projection are rebuilt on each call, and the point, ray and sphere queries combine the two.
 */
#include "engine/scene/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/run_state.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
struct MainCamera {
    Ref<Camera> camera;
};
}  // namespace

Camera* Camera::Main() {
    return RunState<MainCamera>().camera.Get();
}
void Camera::MakeMain() {
    RunState<MainCamera>().camera = this;
}
void Camera::OnDestroy() {
    // Destroying a camera that is no longer the main one leaves its successor in place.
    if (Main() == this) RunState<MainCamera>().camera.Reset();
}

glm::vec2 Camera::ScreenSize() const {
    return World::Current().GetInput().ScreenSize();
}

glm::mat4 Camera::View() const {
    // Left-handed view: +Z forward, so flip Z into the usual right-handed clip convention.
    const glm::mat4 world = GetObject().LocalToWorld();
    glm::mat4 view = glm::inverse(world);
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * view;
}

glm::mat4 Camera::Projection(glm::vec2 screen) const {
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.f;
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec2 screen = ScreenSize();
    const glm::vec4 eye = View() * glm::vec4(world, 1);
    const glm::vec4 clip = Projection(screen) * eye;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // After the flip in View, eye z is negative in front, hence the minus. Behind the camera w is
    // negative and x and y come out mirrored, so check z first. An ndc x of 0.5 on a 1600 wide
    // screen gives 1200.
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, -eye.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 point) const {
    const glm::vec2 screen = ScreenSize();
    const glm::mat4 inverse = glm::inverse(Projection(screen) * View());
    const glm::vec2 ndc = point / screen * 2.f - 1.f;
    // Unprojects the pixel at both ends of the depth range, so the ray starts on the near plane
    // and not at the camera.
    glm::vec4 a = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 b = inverse * glm::vec4(ndc, 1, 1);
    a /= a.w;
    b /= b.w;
    return {glm::vec3(a), glm::normalize(glm::vec3(b - a))};
}

}  // namespace engine

namespace engine {

bool Camera::SeesSphere(const glm::vec3& centre, float radius) const {
    // Transposed so that m[i] is row i. The clip test x >= -w then becomes the plane row 3 + row
    // 0.
    const glm::mat4 m = glm::transpose(Projection(ScreenSize()) * View());
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    // The planes are not normalized, so the radius is scaled by the normal's length: with length 2
    // and radius 1.5, a value below -3 rejects the sphere.
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius * glm::length(glm::vec3(p))) return false;
    return true;
}

}  // namespace engine
