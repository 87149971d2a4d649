#pragma once
// Draws a frame: lit meshes, blob shadows on the floor, then the interface's quads on top. Light is per
// vertex (a tinted ambient from below to above, a warm sun from the upper left of the camera, a rim and a
// highlight), which looks soft and costs little on a software rasteriser, where triangles are what counts.

#include <glm/mat4x4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/texture.h"
#include "engine/core/color.h"
#include "engine/render/mesh_data.h"

namespace engine::render {

struct View {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 eye{0};
    glm::ivec2 viewport{1, 1};
    Color clear = kWhite;
};

struct Instance {
    const MeshData* mesh = nullptr;
    glm::mat4 model{1};
    Color tint = kWhite;
    ScrollPattern pattern{};
};

struct Shadow {
    glm::vec3 at{0};
    float radius = 0.5f;
};

struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
    int culled = 0;
};

class Renderer : public TextureFactory {
public:
    Renderer();
    ~Renderer() override;

    void BeginFrame(const View& view);
    void Draw(const Instance& instance);
    void Draw(const Shadow& shadow);
    /// Quads in screen pixels; a world list's corners are projected through the view first.
    void Draw(const CanvasDrawList& list);
    /// Sorts and issues everything: opaque meshes, shadows, transparent meshes, then the interface.
    void EndFrame();
    const FrameStats& Stats() const { return _stats; }

    TextureHandle CreateTexture(int width, int height, const uint8_t* pixels) override;
    void UpdateTexture(TextureHandle texture, int width, int height, const uint8_t* pixels) override;
    void DestroyTexture(TextureHandle texture) override;

    /// Meshes are uploaded once and kept while their data lives.
    void Forget(const MeshData* mesh);

private:
    struct GpuMesh;
    struct Programs;
    struct QuadVertex;
    GpuMesh& Upload(const MeshData& mesh);
    void DrawMeshes(const std::vector<Instance>& instances, bool blend);
    void DrawShadows();
    void DrawInterface();
    bool Visible(const Instance& instance) const;

    std::unique_ptr<Programs> _programs;
    std::unordered_map<const MeshData*, std::unique_ptr<GpuMesh>> _meshes;
    std::unordered_map<TextureHandle, unsigned> _textures;
    TextureHandle _nextTexture = 1;
    View _view;
    glm::mat4 _viewProjection{1};
    glm::vec4 _planes[6];
    std::vector<Instance> _opaque, _transparent;
    std::vector<Shadow> _shadows;
    std::vector<CanvasDrawList> _interface;
    std::vector<QuadVertex> _quadVertices;
    unsigned _quadBuffer = 0, _quadArray = 0, _shadowMesh = 0, _shadowArray = 0;
    int _shadowVertices = 0;
    FrameStats _stats;
};

}  // namespace engine::render
