/*
 * Simulates short-lived particles on the CPU and turns them into mesh instances. Play restarts the
 * clock; each Update fires the bursts that are due, emits the steady rate, moves every particle
 * and drops those past their lifetime. Both sources go through Emit, which enforces the cap.
 * Particles already in the air fly on after playing ends, but disabling the system clears them.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/run_state.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

struct Systems {
    std::vector<Ref<ParticleSystem>> items;
};

constexpr float kGravity = -9.81f;

// Expects a unit vector. Crossing with an axis almost parallel to `v` would give nearly zero and
// fail to normalise, so a steep `v` is crossed with X instead of Y.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    return std::abs(v.y) < 0.9f ? glm::normalize(glm::cross(v, glm::vec3(0, 1, 0)))
                                : glm::normalize(glm::cross(v, glm::vec3(1, 0, 0)));
}

}  // namespace

const std::vector<Ref<ParticleSystem>>& ParticleSystem::All() {
    return RunState<Systems>().items;
}

void ParticleSystem::OnEnable() {
    RunState<Systems>().items.emplace_back(this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    std::erase_if(RunState<Systems>().items,
                  [this](const Ref<ParticleSystem>& s) { return !s || s.Get() == this; });
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    _playing = true;
    _time = 0;
    _owed = 0;
    _nextBurst = 0;
    // Firing walks forward through `_nextBurst`, which needs the bursts in time order.
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    // A burst at time 0 shows in the frame it is asked for.
    while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= 0) Emit(bursts[_nextBurst++].count);
}

void ParticleSystem::Emit(int count) {
    if (!GetObject().ActiveInHierarchy()) return;
    Random& random = World::Current().EffectsRandom();
    const Object& o = GetObject();
    const glm::vec3 origin = o.Position();
    const glm::vec3 axis =
        glm::normalize(o.TransformDirection(glm::length(direction) > 0 ? direction : glm::vec3(0, 1, 0)));
    const glm::vec3 side = AnyPerpendicular(axis);
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < maxParticles; ++i) {
        // A direction within the cone: tilt off the axis, then turn about it.
        const float tilt = glm::radians(spread) * std::sqrt(random.Value());
        const float turn = random.Range(0.f, 2 * glm::pi<float>());
        const glm::vec3 dir = glm::angleAxis(turn, axis) * (glm::angleAxis(tilt, side) * axis);
        Particle p;
        p.position = origin;
        p.velocity = dir * random.Range(speedMin, speedMax);
        // The small upward push keeps a draw of all zeros from being normalised.
        p.axis = glm::normalize(
            glm::vec3(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)) +
            glm::vec3(0, 0.01f, 0));
        p.age = 0;
        p.lifetime = random.Range(lifetimeMin, lifetimeMax);
        p.angle = random.Range(0.f, 360.f);
        p.spinRate = random.Range(-spin, spin);
        p.color = palette.empty()
                      ? kWhite
                      : palette[static_cast<size_t>(random.Range(0, static_cast<int>(palette.size())))];
        _particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    const float dt = static_cast<float>(World::Current().GetTime().deltaTime);
    if (_playing) {
        _time += dt;
        while (_nextBurst < bursts.size() && bursts[_nextBurst].time <= _time)
            Emit(bursts[_nextBurst++].count);
        // Fractions of a particle carry over: at 25 a second and steps of 0.016 s, 0.4 is owed
        // each frame, so the third frame reaches 1.2, emits one and keeps 0.2.
        _owed += rate * dt;
        const int whole = static_cast<int>(_owed);
        _owed -= static_cast<float>(whole);
        Emit(whole);
        if (_time >= duration) {
            if (loop) {
                _time = 0;
                _nextBurst = 0;
            } else {
                _playing = false;
            }
        }
    }
    // The power makes drag independent of the frame rate: a drag of 0.75 keeps 0.25 after one
    // second, whether in one step or in two half-second steps of 0.5.
    const float keep = std::pow(std::clamp(1 - drag, 0.f, 1.f), dt);
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y += kGravity * gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.angle += p.spinRate * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AppendInstances(std::vector<render::Instance>& out) const {
    if (!mesh) return;
    for (const Particle& p : _particles) {
        const float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const float size = sizeStart + (sizeEnd - sizeStart) * t;
        const Color over = Color::Lerp(colorStart, colorEnd, t);
        // Read from the last call back: a vertex is scaled, then spun, then moved to the particle.
        glm::mat4 m = glm::translate(glm::mat4(1), p.position);
        m = glm::rotate(m, glm::radians(p.angle), p.axis);
        m = glm::scale(m, glm::vec3(size));
        out.push_back(
            {mesh.get(), m,
             Color(p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a)});
    }
}

}  // namespace engine
