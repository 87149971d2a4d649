/*
 * Waits for the shell's camera, then sets up once: corner points are attached to the camera, chunk
 * boxes are computed and the corners are cast onto the ground. After that each frame switches the
 * chunks on and recasts the corners if the screen size has changed. The setup order matters, since
 * casting the corners needs the camera.
 */
#include "hospital/chunks/chunk_system.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "hospital/chunks/chunk.h"
#include "ui/screens/tkgui.h"

void ChunkSystem::Update() {
    if (!_cam) {
        // Frames 1 and 2 leave here and frame 3 goes on. The counter is not reset, so if the
        // camera is still missing the search is repeated every frame.
        if (++_frameCounter < kFramesBeforeCamera) return;
        Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
        engine::Object* cameraObject = screens ? screens->mainCamera.Get() : nullptr;
        _cam = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        if (!_cam) return;
        for (const auto& point : camPoints)
            if (point) point->SetParent(cameraObject);
        CalculateBounds();
        CalculateCamPoints();
        return;
    }
    if (_cam->ScreenSize() != _prevScreen) CalculateCamPoints();
    // The pass that would hide chunks out of view keeps them all on.
    for (size_t i = 0; i < _bounds.size() && i < chunks.size(); ++i)
        if (Chunk* chunk = chunks[i].Get()) chunk->SetRenderersState(true);
}

void ChunkSystem::CalculateBounds() {
    _bounds.clear();
    for (const auto& ref : chunks) {
        const Chunk* chunk = ref.Get();
        if (!chunk) continue;
        // The box is aligned to the axes and ignores the chunk's rotation. A chunk at (10, 0, 0)
        // with a zero centre and size (4, 2, 4) spans (8, -1, -2) to (12, 1, 2). It is computed in
        // the setup only, so a chunk moved later keeps its old box.
        const glm::vec3 centre = chunk->GetObject().Position() + chunk->bounds.center;
        _bounds.push_back({centre - chunk->bounds.size * 0.5f, centre + chunk->bounds.size * 0.5f});
    }
}

void ChunkSystem::CalculateCamPoints() {
    if (colliderForChunkSystem) colliderForChunkSystem->SetActive(true);
    // Remembered so that Update recasts only after the next size change.
    _prevScreen = _cam->ScreenSize();
    // The order decides which object goes to which corner: (0, height), (width, height), (width,
    // 0), (0, 0). A corner whose ray hits nothing leaves its object where it was.
    const glm::vec2 corners[4] = {{0, _prevScreen.y}, _prevScreen, {_prevScreen.x, 0}, {0, 0}};
    for (size_t i = 0; i < 4 && i < camPoints.size(); ++i) {
        const engine::Ray ray = _cam->ScreenPointToRay(corners[i]);
        engine::RaycastHit hit;
        if (camPoints[i] && engine::Physics::Raycast(ray.origin, ray.direction, kCornerRayLength, hit,
                                                     camPointsCalculationMask))
            camPoints[i]->SetPosition(hit.point);
    }
    if (colliderForChunkSystem) colliderForChunkSystem->SetActive(false);
}

void ChunkSystem::SwitchRenderers() {
    for (const auto& chunk : chunks)
        if (chunk) chunk->SwitchRenderers();
}

bool ChunkSystem::IsPointInsideChunk(glm::vec3, const Chunk&) const {
    return true;
}

bool ChunkSystem::LineItersectsBounds(glm::vec3 from, glm::vec3 to, const engine::physics::Aabb& box) {
    // The slab test along the ray from `from` toward `to`.
    const glm::vec3 direction = to - from;
    // Distances are in units of from-to. Starting enter at 0 rules out boxes behind from, while
    // the unbounded leave accepts boxes beyond to: from (0, 0, 0) toward (1, 0, 0), a box spanning
    // x 2 to 4 around the axis is hit.
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by nearly zero; it can hit only if it
        // starts between them.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float t0 = (box.min[axis] - from[axis]) / direction[axis];
        float t1 = (box.max[axis] - from[axis]) / direction[axis];
        // A negative direction meets the max face first, so the two are put in order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

void ChunkSystem::OnDestroy() {
    // The points hang under the shell's camera, which outlives the level.
    for (const auto& point : camPoints)
        if (point) engine::Destroy(point.Get());
}
