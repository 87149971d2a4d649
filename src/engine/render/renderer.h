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

struct Cluster;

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
    /// Smooths the edges of the world by a pass over its picture before the interface is drawn, sharp, over
    /// it: on a software rasteriser a multisampled surface costs several times as much.
    void SetSmoothEdges(bool on) { _smoothEdges = on; }

    TextureHandle CreateTexture(int width, int height, const uint8_t* pixels) override;
    void UpdateTexture(TextureHandle handle, int width, int height, const uint8_t* pixels) override;
    void DestroyTexture(TextureHandle handle) override;

    /// Meshes are uploaded once and kept while their data lives.
    void Forget(const MeshData* mesh);

private:
    struct GpuMesh;
    struct MeshProgram;
    struct Programs;
    struct QuadVertex;
    struct ShadowVertex;
    GpuMesh& Upload(const MeshData& mesh);
    const MeshProgram& Use(const MeshProgram& program);
    void DrawMeshes(const std::vector<Instance>& instances, bool blend);
    /// Indices [first, first + count) of the bound mesh.
    void DrawRange(int first, int count);
    /// The clusters of a large mesh that the view holds, runs of neighbours in one call each.
    void DrawClustersInView(const glm::mat4& model, const std::vector<Cluster>& clusters);
    /// Small opaque meshes go into one stream, placed and tinted here, and are drawn in one call each for
    /// the closed and the open ones: on a software rasteriser every draw call costs as much as a hundred
    /// triangles.
    static bool Batched(const Instance& instance);
    void DrawBatches(const std::vector<Instance>& instances);
    void DrawStream(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices);
    void DrawShadows();
    void DrawInterface();
    /// The world is drawn into its own picture, of the view's size, when its edges are smoothed.
    void BindWorldTarget();
    void ReleaseWorldTarget();
    void DrawSmoothedWorld(unsigned target);
    bool Visible(const Instance& instance) const;
    bool InView(const glm::vec3& center, float radius) const;

    std::unique_ptr<Programs> _programs;
    const MeshProgram* _program = nullptr;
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
    unsigned _streamArray = 0, _streamVertices = 0, _streamIndices = 0;
    std::vector<ShadowVertex> _shadowVertices;
    std::vector<Vertex> _stream[2];
    std::vector<uint32_t> _streamIndexList[2];
    FrameStats _stats;
    bool _smoothEdges = false;
    unsigned _worldTarget = 0, _worldColor = 0, _worldDepth = 0;
    glm::ivec2 _worldSize{0};
};

}  // namespace engine::render
