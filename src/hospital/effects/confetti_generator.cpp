#include "hospital/effects/confetti_generator.h"

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

void ConfettiGenerator::ActivateOnPosition(glm::vec3 position) {
    engine::ParticleSystem* particles = confetti.Get();
    // A burst asked for while hidden would otherwise wait and show once the object is back.
    if (!particles || !particles->GetObject().ActiveInHierarchy()) return;
    particles->GetObject().SetPosition(position + glm::vec3(0, kHeightAbovePoint, 0));
    particles->Play();
}

void ConfettiGenerator::Start() {
    StartRoutine(StayHiddenDuringRestore());
}

engine::Routine ConfettiGenerator::StayHiddenDuringRestore() {
    // Purchases replayed at load ask for bursts too; nobody should see those.
    if (confetti) confetti->GetObject().SetActive(false);
    co_await engine::Seconds(kRestoreSeconds);
    if (confetti) confetti->GetObject().SetActive(true);
}
