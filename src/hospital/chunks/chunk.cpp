/*
 * Keeps one on/off state for all renderers of an area and applies it to whatever joins later.
 * Newcomers take the current state as they are registered, because SetRenderersState returns early
 * when nothing changes and would not reach them. Cash has its own list, swept of empty references
 * now and then.
 */
#include "hospital/chunks/chunk.h"

#include "hospital/cash/cash_generator.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/render/mesh_renderer.h"
#include "hospital/patients/patient_controller.h"

namespace {
template <class T>
void SetAll(const std::vector<engine::Ref<T>>& list, bool enabled) {
    for (const auto& item : list)
        if (T* t = item.Get()) t->SetEnabled(enabled);
}
}  // namespace

void Chunk::Awake() {
    // The flag starts true, so this call passes the early return and really switches the renderers
    // off.
    SetRenderersState(false);
}

void Chunk::SetRenderersState(bool enabled) {
    if (enabled == _renderersEnabled) return;
    _renderersEnabled = enabled;
    if (!enabled) ClearUnusedCash();
    SetAll(meshRenderers, enabled);
    SetAll(canvasRenderers, enabled);
    SetAll(skinnedMeshRenderers, enabled);
    SetAll(_cash, enabled);
}

void Chunk::RegisterCash(engine::MeshRenderer& renderer) {
    renderer.SetEnabled(_renderersEnabled);
    // Piles are collected all the time; sweeping the collected ones whenever the list has doubled keeps it
    // near the number lying in the area at a constant cost per pile.
    if (_cash.size() >= 2 * std::max<size_t>(_cashSweptSize, 16)) ClearUnusedCash();
    // The sweep above first comes at 32 entries; if it leaves 20, the next comes at 40.
    _cash.emplace_back(&renderer);
}

void Chunk::RegisterPatient(PatientController& patient) {
    patient.relatedChunk = this;
    // The generator passes this chunk on with each throw, so the piles this patient pays are
    // registered here as well.
    if (CashGenerator* cash = patient.GetCashGenerator()) cash->relatedChunk = this;
    AddPeople(patient.MeshRenderers());
}

void Chunk::RegisterAssistant(engine::Object& assistant) {
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    for (engine::MeshRenderer* r : assistant.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderers.emplace_back(r);
    AddPeople(renderers);
}

void Chunk::AddPeople(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers) {
    SetAll(renderers, _renderersEnabled);
    skinnedMeshRenderers.insert(skinnedMeshRenderers.end(), renderers.begin(), renderers.end());
}

void Chunk::SwitchRenderers() {
    _renderersEnabled = !_renderersEnabled;
    SetRenderersState(_renderersEnabled);
}

void Chunk::ClearUnusedCash() {
    std::erase_if(_cash, [](const engine::Ref<engine::MeshRenderer>& r) { return !r; });
    _cashSweptSize = _cash.size();
}
