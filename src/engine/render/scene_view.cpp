/*
 * Gathers what the current scene shows and hands it to the renderer as one frame. A draw sets the
 * view from the main camera, queues meshes, particles and blob shadows between BeginFrame and
 * EndFrame, then adds the canvas's lists. The canvas system shares this view's renderer as its
 * texture factory, so it is attached before drawing and detached on destruction.
 */
#include "engine/render/scene_view.h"

#include "engine/canvas/canvas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace engine::render {

SceneView::SceneView() : _renderer(std::make_unique<Renderer>()) {
    CanvasSystem::Get().SetTextures(_renderer.get());
}

// Detaches only if the canvas still uses this renderer; one attached since by another view stays.
// The body runs before _renderer is destroyed, so the canvas can still call it.
SceneView::~SceneView() {
    // The canvas frees its text bitmaps through the renderer before it goes.
    if (World::CurrentOrNull() && CanvasSystem::Get().Textures() == _renderer.get())
        CanvasSystem::Get().SetTextures(nullptr);
}

void SceneView::Draw(World& world, glm::ivec2 size) {
    CanvasSystem& canvas = CanvasSystem::Get();
    if (canvas.Textures() != _renderer.get()) canvas.SetTextures(_renderer.get());
    View view;
    view.viewport = size;
    const Camera* camera = Camera::Main();
    if (camera) {
        view.view = camera->View();
        view.projection = camera->Projection(glm::vec2(size));
        view.eye = camera->GetObject().Position();
        view.clear = camera->background;
    }
    // Without a camera both matrices stay identity. Set before BuildDrawLists below.
    canvas.SetCamera(view.projection * view.view);
    _renderer->BeginFrame(view);
    if (camera) {
        CameraFade::ApplyAll(*camera);
        for (const auto& ref : MeshRenderer::All()) {
            const MeshRenderer* r = ref.Get();
            if (!r || !r->mesh || r->fade <= 0) continue;
            Color tint = r->tint;
            tint.a *= r->fade;
            // The instance holds a bare mesh pointer, so the mesh must live until EndFrame.
            _renderer->Draw(Instance{r->mesh.get(), r->GetObject().LocalToWorld(), tint, r->pattern});
        }
        for (const MeshRenderer::RestingCell* cell : MeshRenderer::RestingCells())
            _renderer->Draw(Instance{cell->mesh, cell->model, cell->tint});
        std::vector<Instance> particles;
        for (const auto& ref : ParticleSystem::All())
            if (const ParticleSystem* p = ref.Get()) p->AppendInstances(particles);
        for (const Instance& instance : particles) _renderer->Draw(instance);
        for (const auto& ref : engine::BlobShadow::All()) {
            const engine::BlobShadow* s = ref.Get();
            if (!s || s->fade <= 0) continue;
            glm::vec3 at = s->GetObject().Position();
            at.y = s->floorY;
            // Radius 0.5, fade 0.5 and x scale 2 give 0.5.
            _renderer->Draw(Shadow{at, s->radius * s->fade * s->GetObject().LossyScale().x});
        }
    }
    // Outside the camera branch, so the interface shows even without a camera.
    for (const CanvasDrawList& list : canvas.BuildDrawLists()) _renderer->Draw(list);
    _renderer->EndFrame();
    (void)world;
}

}  // namespace engine::render
