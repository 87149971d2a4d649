#pragma once
// A group of renderers of one area of a level (its geometry, world canvases, the people and the cash piles in
// it) switched on and off together. A chunk starts off when it wakes; the chunk system switches it on a few
// frames later. Things made at run time join their area's chunk and take its state.

#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Canvas;
class MeshRenderer;
}  // namespace engine
class AssistantsManager;
class PatientController;
class PatientSpawnManager;

class Chunk : public engine::Behaviour {
public:
    /// A box around the chunk: centre relative to its position, and size.
    struct Bounds {
        glm::vec3 center{0};
        glm::vec3 size{1};
    };

    // Set by the scene.
    Bounds bounds;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::Canvas>> canvasRenderers;
    /// The people of the area: a person is built of several mesh renderers.
    std::vector<engine::Ref<engine::MeshRenderer>> skinnedMeshRenderers;
    std::vector<engine::Ref<PatientSpawnManager>> patientSpawnManagers;
    std::vector<engine::Ref<AssistantsManager>> assistantsManagers;

    void SetRenderersState(bool enabled);
    bool RenderersEnabled() const { return _renderersEnabled; }

    /// A new cash pile lying in the area.
    void RegisterCash(engine::MeshRenderer& renderer);
    /// A patient spawned into the area: it and its cash generator belong to this chunk from now on.
    void RegisterPatient(PatientController& patient);
    /// A hired or VIP-day assistant: every renderer of its body.
    void RegisterAssistant(engine::Object& assistant);
    /// Inverts the stored flag and asks for the inverted state, which the flag already holds: nothing
    /// changes.
    void SwitchRenderers();
    /// Drops the piles that have been collected.
    void ClearUnusedCash();
    /// Piles on the list, collected ones not yet dropped included.
    int CashCount() const { return static_cast<int>(_cash.size()); }

private:
    void Awake() override;
    void AddPeople(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers);

    std::vector<engine::Ref<engine::MeshRenderer>> _cash;
    /// The list's size after the last sweep of collected piles; the next sweep comes when it has doubled.
    size_t _cashSweptSize = 0;
    bool _renderersEnabled = true;
};
