#pragma once
// A small particle system on the CPU: bursts and a steady rate, each particle flying with its own speed and
// spin under gravity, growing or shrinking and changing colour over its life, drawn as a small lit mesh.
// Enough for confetti and sparkles. It draws its chances from the effects' generator, never the rules'.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/mesh_data.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0;
        int count = 30;
    };

    // Set by the scene.
    std::shared_ptr<const render::MeshData> mesh;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Particles a second while playing.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;
    float lifetimeMin = 1, lifetimeMax = 1.5f;
    float speedMin = 2, speedMax = 4;
    /// Particles leave along direction (in the object's space), within spread degrees of it.
    glm::vec3 direction{0, 1, 0};
    float spread = 30;
    /// Times the world's gravity.
    float gravity = 1;
    /// Fraction of velocity lost per second.
    float drag = 0;
    /// Degrees per second, at most, either way.
    float spin = 360;
    float sizeStart = 0.1f, sizeEnd = 0.1f;
    Color colorStart = kWhite, colorEnd = kWhite;
    /// Each particle takes one of these at random, times the colour over life; white when empty.
    std::vector<Color> palette;

    void Play();
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    /// What to draw this frame.
    void AppendInstances(std::vector<render::Instance>& out) const;

    static const std::vector<Ref<ParticleSystem>>& All();

private:
    struct Particle {
        glm::vec3 position, velocity, axis;
        float age, lifetime, angle, spinRate;
        Color color;
    };
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0;
    float _owed = 0;
    size_t _nextBurst = 0;
};

}  // namespace engine
