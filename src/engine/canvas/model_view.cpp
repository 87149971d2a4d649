/*
 * Draws a lit 3D model as flat-coloured triangles inside an interface element. SetModel switches
 * the model's own renderers off and drops the old fit, Update advances the turn, and Emit measures
 * the model through Fit when no fit is held, then transforms, lights, culls and sorts its
 * triangles before handing them to the canvas. They are painted from far to near, so their order
 * decides what hides what. All measuring happens in the root's own space, so the root's place in
 * the world does not change the picture.
 */
#include "engine/canvas/model_view.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// The world's light (see the renderer), with the view looking along -Z at the model.
const glm::vec3 kAmbientLow{.72f, .72f, .84f}, kAmbientHigh{.78f, .81f, .90f};
const glm::vec3 kSunColor{.28f, .24f, .13f};
const glm::vec3 kSun = glm::normalize(glm::vec3(.55f, .75f, -.35f));
const glm::vec3 kEye{0, 0, 1};
constexpr float kRim = .14f, kHighlight = .09f;
/// The sum of a triangle's three normals' Z below which it faces away from the view.
constexpr float kTurnedAway = -.6f;
/// Twice the area in pixels under which a triangle is not drawn.
constexpr float kSmallestArea = .5f;

// Expects n of unit length in view space. The sun reaches a little round the edge: a normal at
// right angles to it still gets .25 / 1.25 = .2 of it, and the light ends at a dot product of
// -.25. The rim is 0 for a normal straight at the eye and the full kRim at a right angle. Rim and
// highlight are added after the base colour, so they show even on a black vertex.
glm::vec3 Lit(const render::Vertex& v, const glm::vec3& n, const Color& tint) {
    const glm::vec3 base = glm::vec3(v.color) * glm::vec3(tint.r, tint.g, tint.b);
    const glm::vec3 ambient = glm::mix(kAmbientLow, kAmbientHigh, n.y * .5f + .5f);
    const glm::vec3 sun = kSunColor * std::clamp((glm::dot(n, kSun) + .25f) / 1.25f, 0.f, 1.f);
    const float rim = kRim * std::pow(1 - std::max(glm::dot(n, kEye), 0.f), 3.f);
    const float highlight =
        kHighlight * std::pow(std::max(glm::dot(n, glm::normalize(kSun + kEye)), 0.f), 16.f);
    return base * (ambient + sun) + glm::vec3(rim + highlight);
}

struct Triangle {
    glm::vec2 points[3];
    float depth;
    Color color;
};

/// The renderers under the model, switched off so that the world never draws them.
std::vector<MeshRenderer*> Renderers(Object& root) {
    // Looked up afresh on each call, and Emit calls this for each frame it draws, so a renderer
    // switched on again is switched off there.
    std::vector<MeshRenderer*> found = root.GetComponentsInChildren<MeshRenderer>();
    for (MeshRenderer* renderer : found)
        if (renderer->Enabled()) renderer->SetEnabled(false);
    for (BlobShadow* shadow : root.GetComponentsInChildren<BlobShadow>())
        if (shadow->Enabled()) shadow->SetEnabled(false);
    return found;
}

}  // namespace

void ModelView::SetModel(Object* root) {
    model = root;
    // The fit belongs to one model. Assigning `model` directly after a fit keeps the old height
    // and radius, so a model is exchanged through this method.
    _fitted = false;
    if (root) Renderers(*root);
}

void ModelView::Update() {
    // The remainder keeps the angle small, so that float steps stay fine however long it turns:
    // 350 degrees plus 15 becomes 5.
    yaw = std::fmod(yaw + turnSpeed * static_cast<float>(GetWorld().GetTime().deltaTime), 360.f);
}

void ModelView::Fit() {
    Object* root = model.Get();
    if (!root) return;
    const glm::mat4 toModel = root->WorldToLocal();
    // The bounds start inside out, so that the first vertex replaces both of them.
    float low = 1e9f, high = -1e9f, radius = 0;
    for (MeshRenderer* renderer : Renderers(*root)) {
        if (!renderer->mesh) continue;
        const glm::mat4 m = toModel * renderer->GetObject().LocalToWorld();
        for (const render::Vertex& v : renderer->mesh->vertices) {
            const glm::vec3 p = glm::vec3(m * glm::vec4(v.position, 1));
            low = std::min(low, p.y);
            high = std::max(high, p.y);
            // The distance from the vertical axis, not the width, so that the model fits at any
            // yaw: a point at x .3, z .4 counts as .5.
            radius = std::max(radius, std::hypot(p.x, p.z));
        }
    }
    // Without a single vertex the bounds are still inside out. _fitted stays false, and Emit tries
    // again in the next frame, which suits a mesh that is set later.
    if (high < low) return;
    _heightRange = {low, high};
    _radius = radius;
    _fitted = true;
}

void ModelView::Emit(DrawContext& context) {
    // Cleared before the early returns, so that a frame without a model reports 0.
    _triangles = 0;
    Object* root = model.Get();
    if (!root || !root->ActiveInHierarchy()) return;
    if (!_fitted) Fit();
    if (!_fitted) return;

    const Rect& rect = context.rect;
    const float height = _heightRange.y - _heightRange.x;
    const float usable = 1 - 2 * margin;
    // The tighter direction wins. In an element of 200 by 100 with a margin of .06, a model 2 high
    // with a radius of .5 gets min(88 / 2, 176 / 1) = 44 units of the element per model unit. The
    // lower bounds keep a flat or thin model from dividing by zero.
    const float scale = std::min(rect.size.y * usable / std::max(height, 1e-3f),
                                 rect.size.x * usable / std::max(2 * _radius, 1e-3f));
    const glm::vec2 centre = rect.Center();
    const float middle = (_heightRange.x + _heightRange.y) * .5f;

    // Read from right to left: the model's middle height moves to the origin, then it turns about
    // its own upright axis, then the whole is tilted. Swapping yaw and pitch would make the model
    // wobble as it turns.
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(pitch), glm::vec3(1, 0, 0)) *
                           glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0)) *
                           glm::translate(glm::mat4(1), glm::vec3(0, -middle, 0));
    const glm::mat4 toModel = root->WorldToLocal();
    // Only the area test below needs pixels; the triangle corners stay in the element's units.
    const float pixels = scale * context.scale;

    std::vector<Triangle> triangles;
    for (MeshRenderer* renderer : Renderers(*root)) {
        const render::MeshData* mesh = renderer->mesh.get();
        if (!mesh || !renderer->GetObject().ActiveInHierarchy()) continue;
        const glm::mat4 m = turn * toModel * renderer->GetObject().LocalToWorld();
        // The inverse transpose keeps normals at right angles to their surface when an object is
        // scaled unevenly.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        std::vector<glm::vec3> at(mesh->vertices.size());
        std::vector<glm::vec3> colour(mesh->vertices.size());
        std::vector<float> facing(mesh->vertices.size());
        for (size_t i = 0; i < mesh->vertices.size(); ++i) {
            const render::Vertex& v = mesh->vertices[i];
            at[i] = glm::vec3(m * glm::vec4(v.position, 1));
            const glm::vec3 n = glm::normalize(normals * v.normal);
            facing[i] = n.z;
            colour[i] = Lit(v, n, renderer->tint);
        }
        // An incomplete triple at the end of the indices is ignored.
        for (size_t k = 0; k + 2 < mesh->indices.size(); k += 3) {
            const uint32_t a = mesh->indices[k], b = mesh->indices[k + 1], c = mesh->indices[k + 2];
            // Faces clearly turned away are left out; the view looks along -Z, so its right hand is -X.
            if (facing[a] + facing[b] + facing[c] < kTurnedAway) continue;
            const glm::vec2 pa{-at[a].x, at[a].y}, pb{-at[b].x, at[b].y}, pc{-at[c].x, at[c].y};
            // Triangles that cover almost no pixel are left out: triangles are what drawing costs.
            const glm::vec2 ab = (pb - pa) * pixels, ac = (pc - pa) * pixels;
            if (std::abs(ab.x * ac.y - ab.y * ac.x) < kSmallestArea) continue;
            // One colour per triangle, the mean of its corners, clamped because the added
            // highlight can push it past 1. Of the element's own colour only the alpha is used,
            // further down.
            const glm::vec3 lit = glm::clamp((colour[a] + colour[b] + colour[c]) / 3.f, 0.f, 1.f);
            const float alpha = mesh->vertices[a].color.w * renderer->tint.a;
            triangles.push_back({{centre + pa * scale, centre + pb * scale, centre + pc * scale},
                                 (at[a].z + at[b].z + at[c].z) / 3,
                                 Color(lit.x, lit.y, lit.z, alpha * color.a)});
        }
    }
    // The eye is on the +Z side, so the smallest depth is the farthest and is painted first. Depth
    // is the mean of the three corners.
    std::sort(triangles.begin(), triangles.end(),
              [](const Triangle& x, const Triangle& y) { return x.depth < y.depth; });
    const glm::vec2 uvs[4] = {};
    for (const Triangle& t : triangles) {
        // The canvas takes quads, so the last corner is repeated and the fourth side has no
        // length.
        const glm::vec2 corners[4] = {t.points[0], t.points[1], t.points[2], t.points[2]};
        context.AddQuad(corners, uvs, t.color, 0);
    }
    _triangles = static_cast<int>(triangles.size());
}

}  // namespace engine
