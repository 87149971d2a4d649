/*
 * Draws a frame with OpenGL ES 3 from what was queued since BeginFrame: meshes, blob shadows and
 * interface quads. BeginFrame sets the view and empties the queues, the Draw calls cull and sort
 * into them, and EndFrame issues the GL work: opaque meshes, shadows, transparent meshes, an
 * optional edge-smoothing pass, then the interface. Meshes are uploaded on first use and kept by
 * address and serial, while small plain ones are transformed on the CPU and merged into shared
 * streams. Queued instances hold plain mesh pointers, so the meshes must live until EndFrame
 * returns. The passes share GL state, and each puts back what the next relies on.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <tuple>

namespace engine::render {

/// Triangles of a large mesh that lie near each other, and the sphere about them.
struct Cluster {
    // In the mesh's own space; DrawClustersInView places the sphere with the instance's matrix.
    glm::vec3 center{0};
    float radius = 0;
    int first = 0, count = 0;  ///< in indices
};

namespace {

// The mesh programs share one source: the lit one and the lit one with a scrolling pattern. On a software
// rasteriser a shader runs both sides of every branch, so each variant holds only what it draws, and powers
// are written as products (a pow is an exp and a log there).
const char* kMeshVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uTint;
uniform vec3 uSun;
uniform vec3 uEye;
uniform vec4 uPatternU;
uniform vec3 uPatternV;
uniform vec2 uPatternOffset;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec4 base = aColor * uTint;
#ifdef PATTERN
    float wave = sin(6.2831853 * (dot(aPosition, uPatternU.xyz) + uPatternOffset.x))
               * cos(6.2831853 * (dot(aPosition, uPatternV) + uPatternOffset.y));
    base.rgb *= 1.0 - uPatternU.w * (0.5 - 0.5 * wave);
#endif
    vec3 n = normalize(uNormal * aNormal);
    vec3 v = normalize(uEye - world.xyz);
    vec3 ambient = mix(vec3(0.72, 0.72, 0.84), vec3(0.78, 0.81, 0.90), n.y * 0.5 + 0.5);
    vec3 sun = vec3(0.28, 0.24, 0.13) * clamp((dot(n, uSun) + 0.25) / 1.25, 0.0, 1.0);
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = 0.14 * edge * edge * edge;
    float h2 = max(dot(n, normalize(uSun + v)), 0.0);
    h2 *= h2;
    h2 *= h2;
    h2 *= h2;
    float highlight = 0.09 * h2 * h2;
    vec3 lit = base.rgb * (ambient + sun) + vec3(rim + highlight);
    vColor = vec4(lit * base.a, base.a);
}
)";

// Lighting is reckoned per vertex, so a pixel only takes the interpolated colour. That colour is
// already multiplied by its alpha, as the blend function set in EndFrame expects.
const char* kMeshFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A blob shadow is one quad on the floor; its darkness falls off with the square of the distance from its
// middle, reckoned per pixel, so a shadow costs two triangles and not a tessellated disc.
const char* kShadowVertex = R"(
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
out vec2 vLocal;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vLocal = aLocal;
}
)";

// With the alpha of 0.38 set in DrawShadows, the middle gets 0.38 and half the radius out gets
// 0.38 * 0.75 = 0.285. In the quad's corners the squared distance exceeds 1, and the max cuts the
// alpha to 0, which makes the square look round.
const char* kShadowFragment = R"(
precision mediump float;
uniform vec4 uColor;
in vec2 vLocal;
out vec4 fragColor;
void main() {
    float alpha = uColor.a * max(1.0 - dot(vLocal, vLocal), 0.0);
    fragColor = vec4(uColor.rgb * alpha, alpha);
}
)";

// Edges of the world are smoothed by a pass over its picture, blending each pixel along the edge that the
// luma of its corners shows, unless that would reach outside the colours around it.
const char* kSmoothVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float(gl_VertexID == 1) * 2.0, float(gl_VertexID == 2) * 2.0);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With both upper corners at luma 1 and both lower ones at 0, `along` is (2, 0), `reduce` is
// 0.0625, and the quotient 32 is clamped to 8. The near taps then lie 1.33 pixels to either side
// and the far ones 4, all along the horizontal edge. Over a flat area `along` is zero and the
// pixel keeps its colour. The 1/128 floor keeps the divisor above zero where everything is black.
const char* kSmoothFragment = R"(
precision mediump float;
uniform sampler2D uWorld;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 offset) { return texture(uWorld, vUv + offset * uTexel).rgb; }
void main() {
    float m = Luma(At(vec2(0.0)));
    float nw = Luma(At(vec2(-1.0, 1.0))), ne = Luma(At(vec2(1.0, 1.0)));
    float sw = Luma(At(vec2(-1.0, -1.0))), se = Luma(At(vec2(1.0, -1.0)));
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    vec2 along = vec2((nw + ne) - (sw + se), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), vec2(-8.0), vec2(8.0));
    vec3 near = 0.5 * (At(along * (1.0 / 3.0 - 0.5)) + At(along * (2.0 / 3.0 - 0.5)));
    vec3 far = near * 0.5 + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float l = Luma(far);
    fragColor = vec4((l < lo || l > hi) ? near : far, 1.0);
}
)";

// Positions are in pixels from the lower left corner: on a screen 800 wide, x = 200 becomes 200 /
// 800 * 2 - 1 = -0.5. World canvases arrive here already projected to pixels.
const char* kQuadVertex = R"(
uniform vec2 uScreen;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aBorderColor;
layout(location = 6) in float aFlags;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
out vec4 vShape;
out vec4 vBorderColor;
out float vFlags;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv; vLocal = aLocal; vColor = aColor; vShape = aShape; vBorderColor = aBorderColor; vFlags = aFlags;
}
)";

// `vFlags` adds 1 for a texture and 2 for a rounded shape, so 3 means both. `d` is the signed
// distance to the outline, negative inside; with a border of 2 and `aa` of 1, a pixel at d = -1
// takes the border colour and one at -3 the fill. The radius is held to half the shorter side: 100
// by 40 with radius 30 is drawn with 20. Coverage scales all four channels, because colours are
// blended as premultiplied.
const char* kQuadFragment = R"(
precision highp float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
in vec4 vShape;
in vec4 vBorderColor;
in float vFlags;
out vec4 fragColor;
float RoundedBox(vec2 p, vec2 extent, float r) {
    vec2 q = abs(p) - extent + vec2(r);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec4 color = vColor;
    if (mod(vFlags, 2.0) > 0.5) color *= texture(uTexture, vUv);
    if (vFlags > 1.5) {
        vec2 extent = vShape.xy * 0.5;
        float d = RoundedBox(vLocal - extent, extent, min(vShape.z, min(extent.x, extent.y)));
        float aa = max(fwidth(d), 1e-4);
        float inside = clamp(0.5 - d / aa, 0.0, 1.0);
        if (vShape.w > 0.0) {
            float body = clamp(0.5 - (d + vShape.w) / aa, 0.0, 1.0);
            color = mix(vBorderColor, color, body);
        }
        color *= inside;
    }
    fragColor = color;
}
)";

// Needs a current GL context. GLSL wants the version line before anything else, so it is a part of
// its own and `defines` goes between it and the source. A failure throws with the driver's log.
unsigned Compile(GLenum type, const char* source, const char* defines) {
    const unsigned shader = glCreateShader(type);
    const char* parts[] = {"#version 300 es\n", defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

/// Sources start after their version line; `defines` picks a variant of the vertex shader.
unsigned Link(const char* vertex, const char* fragment, const char* defines = "") {
    const unsigned program = glCreateProgram();
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, defines),
                   fs = Compile(GL_FRAGMENT_SHADER, fragment, "");
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The linked program no longer needs the shader objects; GL frees them once they are also
    // detached, which deleting the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("a shader program does not link");
    return program;
}

/// One float attribute of the bound array, read from the bound buffer.
void Attribute(int location, int size, size_t stride, size_t offset) {
    // The array object records the buffer bound to GL_ARRAY_BUFFER at this call. Bind both the
    // array and the buffer first, or the attribute reads from the wrong place.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the attribute's offset so
                          reinterpret_cast<void*>(offset));
}

/// The vertex layout of the kit's meshes, on the bound array and buffer.
void BindMeshLayout() {
    // Locations 0, 1 and 2 must agree with the layout qualifiers in kMeshVertex. Vertex is
    // uploaded as raw bytes, so its members have to stay floats.
    Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

/// A large mesh (a room's walls, a row of plants) is cut into cubes of space this wide, each culled alone,
/// so that the part of it outside the view is not set up.
constexpr float kClusterSize = 1.5f;
// Upload sorts a mesh into clusters only from this many triangles on, and only when its bounding
// radius also exceeds kClusterSize.
constexpr size_t kClusteredTriangles = 256;

/// Orders the triangles of `indices` by the cube their middle lies in, along X, then Z, then Y, and
/// returns one cluster per cube. Cubes next to each other along Z follow each other in the order, so a
/// row of them in view is drawn in one call.
std::vector<Cluster> SortIntoClusters(const MeshData& mesh, std::vector<uint32_t>& indices) {
    // The cell is computed once per triangle, so the sort compares integers and needs no vertex
    // lookups.
    struct Keyed {
        glm::ivec3 cell;
        uint32_t triangle;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(indices.size() / 3);
    for (uint32_t t = 0; t * 3 + 2 < indices.size(); ++t) {
        const glm::vec3 middle =
            (mesh.vertices[indices[t * 3]].position + mesh.vertices[indices[t * 3 + 1]].position +
             mesh.vertices[indices[t * 3 + 2]].position) /
            3.f;
        // Floor gives cubes of equal width on both sides of zero: a middle at x = -0.3 lands in
        // cell -1, and one at 1.6 in cell 1.
        keyed.push_back({glm::ivec3(glm::floor(middle / kClusterSize)), t});
    }
    // Stable, so triangles of one cube keep the order the mesh gave them.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.cell.x, a.cell.z, a.cell.y) < std::tie(b.cell.x, b.cell.z, b.cell.y);
    });
    std::vector<uint32_t> sorted;
    sorted.reserve(indices.size());
    std::vector<Cluster> clusters;
    for (size_t i = 0; i < keyed.size();) {
        size_t j = i;
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        // `first` counts indices already written, so clusters follow one another without gaps.
        // DrawClustersInView depends on that to join neighbours into one range.
        Cluster cluster{.first = static_cast<int>(sorted.size())};
        for (; j < keyed.size() && keyed[j].cell == keyed[i].cell; ++j)
            for (int k = 0; k < 3; ++k) {
                const uint32_t index = indices[keyed[j].triangle * 3 + k];
                sorted.push_back(index);
                // The bounds come from the corners, not the middles, since a triangle may stick
                // out of the cube it is filed under.
                lo = glm::min(lo, mesh.vertices[index].position);
                hi = glm::max(hi, mesh.vertices[index].position);
            }
        cluster.count = static_cast<int>(sorted.size()) - cluster.first;
        cluster.center = (lo + hi) * .5f;
        // Half the box's diagonal reaches every corner of the box. The sphere may be larger than
        // needed, but it leaves no vertex outside.
        cluster.radius = glm::length(hi - lo) * .5f;
        clusters.push_back(cluster);
        i = j;
    }
    indices = std::move(sorted);
    return clusters;
}

/// The largest stretch of a placement along any of its axes.
float MaxScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

constexpr Color kShadow = Color::Hex("3A3F8F");
constexpr float kShadowAlpha = 0.38f;
}  // namespace

// Owns its GL program and deletes it when destroyed. A copy would carry the same id and delete it
// a second time, so the two programs are built in place inside Programs.
struct Renderer::MeshProgram {
    unsigned id = 0;
    int viewProjection, model, normal, tint, sun, eye, patternU, patternV, patternOffset;

    explicit MeshProgram(const char* defines) : id(Link(kMeshVertex, kMeshFragment, defines)) {
        viewProjection = glGetUniformLocation(id, "uViewProjection");
        model = glGetUniformLocation(id, "uModel");
        normal = glGetUniformLocation(id, "uNormal");
        tint = glGetUniformLocation(id, "uTint");
        sun = glGetUniformLocation(id, "uSun");
        eye = glGetUniformLocation(id, "uEye");
        // In the variant without PATTERN the pattern uniforms do not exist, so their locations are
        // -1, which GL ignores on a set.
        patternU = glGetUniformLocation(id, "uPatternU");
        patternV = glGetUniformLocation(id, "uPatternV");
        patternOffset = glGetUniformLocation(id, "uPatternOffset");
    }
    ~MeshProgram() { glDeleteProgram(id); }
};

// Only the two mesh programs free themselves; the quad, shadow and smoothing programs are plain
// ids that the Renderer's destructor deletes.
struct Renderer::Programs {
    MeshProgram lit{""}, patterned{"#define PATTERN\n"};
    unsigned quad = 0, shadow = 0, smooth = 0;
    int screen, texture, shadowViewProjection, shadowColor, smoothWorld, smoothTexel;
};

// Has no destructor that frees its GL objects: erasing an entry without deleting them, as Forget
// does, would leak them.
struct Renderer::GpuMesh {
    /// The mesh uploaded: another may come to lie at its address once it is freed.
    uint64_t serial = 0;
    unsigned array = 0, vertices = 0, indices = 0;
    int count = 0;
    /// Empty for a mesh small enough to be culled whole.
    std::vector<Cluster> clusters;
};

// `local` runs from -1 to 1 across the quad, so its length is the distance from the middle in
// radii.
struct Renderer::ShadowVertex {
    glm::vec3 position;
    glm::vec2 local;
};

// The constructor describes this layout attribute by attribute as floats; a new member needs an
// attribute there and an input in kQuadVertex.
struct Renderer::QuadVertex {
    glm::vec2 position, uv, local;
    glm::vec4 color, shape, borderColor;
    float flags;
};

// A GL context must be current here and must still be current when the renderer is destroyed,
// because both make GL calls throughout.
Renderer::Renderer() : _programs(std::make_unique<Programs>()) {
    Programs& p = *_programs;
    p.quad = Link(kQuadVertex, kQuadFragment);
    p.screen = glGetUniformLocation(p.quad, "uScreen");
    p.texture = glGetUniformLocation(p.quad, "uTexture");
    p.shadow = Link(kShadowVertex, kShadowFragment);
    p.shadowViewProjection = glGetUniformLocation(p.shadow, "uViewProjection");
    p.shadowColor = glGetUniformLocation(p.shadow, "uColor");
    p.smooth = Link(kSmoothVertex, kSmoothFragment);
    p.smoothWorld = glGetUniformLocation(p.smooth, "uWorld");
    p.smoothTexel = glGetUniformLocation(p.smooth, "uTexel");

    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    auto attribute = [](int location, int size, size_t offset) {
        Attribute(location, size, sizeof(QuadVertex), offset);
    };
    attribute(0, 2, offsetof(QuadVertex, position));
    attribute(1, 2, offsetof(QuadVertex, uv));
    attribute(2, 2, offsetof(QuadVertex, local));
    attribute(3, 4, offsetof(QuadVertex, color));
    attribute(4, 4, offsetof(QuadVertex, shape));
    attribute(5, 4, offsetof(QuadVertex, borderColor));
    attribute(6, 1, offsetof(QuadVertex, flags));

    // The frame's shadows are laid out together into one stream.
    glGenVertexArrays(1, &_shadowArray);
    glGenBuffers(1, &_shadowMesh);
    glBindVertexArray(_shadowArray);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowMesh);
    Attribute(0, 3, sizeof(ShadowVertex), offsetof(ShadowVertex, position));
    Attribute(1, 2, sizeof(ShadowVertex), offsetof(ShadowVertex, local));

    glGenVertexArrays(1, &_streamArray);
    glGenBuffers(1, &_streamVertices);
    glGenBuffers(1, &_streamIndices);
    glBindVertexArray(_streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices);
    // The index buffer binding is stored in the bound array object. DrawStream relies on this: it
    // binds only the array and fills this index buffer through it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _streamIndices);
    BindMeshLayout();
    glBindVertexArray(0);
}

// `_programs` is destroyed after this body and deletes its mesh programs then, so the context has
// to outlast the body as well.
Renderer::~Renderer() {
    for (auto& [mesh, gpu] : _meshes) {
        glDeleteVertexArrays(1, &gpu->array);
        glDeleteBuffers(1, &gpu->vertices);
        glDeleteBuffers(1, &gpu->indices);
    }
    for (auto& [handle, texture] : _textures) glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &_quadBuffer);
    glDeleteVertexArrays(1, &_quadArray);
    glDeleteBuffers(1, &_shadowMesh);
    glDeleteVertexArrays(1, &_shadowArray);
    glDeleteBuffers(1, &_streamVertices);
    glDeleteBuffers(1, &_streamIndices);
    glDeleteVertexArrays(1, &_streamArray);
    glDeleteProgram(_programs->quad);
    glDeleteProgram(_programs->shadow);
    glDeleteProgram(_programs->smooth);
    ReleaseWorldTarget();
}

// Returns the buffers for a mesh, uploading them if its address is new or its serial has changed.
// Editing a mesh's vertices in place changes neither, so buffers already uploaded would go on
// being drawn.
Renderer::GpuMesh& Renderer::Upload(const MeshData& mesh) {
    auto it = _meshes.find(&mesh);
    if (it != _meshes.end()) {
        if (it->second->serial == mesh.Serial()) return *it->second;
        // A freed mesh's buffers, found under the address of a new one: they would draw the old shape.
        Forget(&mesh);
    }
    auto gpu = std::make_unique<GpuMesh>();
    gpu->serial = mesh.Serial();
    glGenVertexArrays(1, &gpu->array);
    glBindVertexArray(gpu->array);
    glGenBuffers(1, &gpu->vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // A copy, because the clustering reorders the indices and the mesh itself is const.
    std::vector<uint32_t> indices = mesh.indices;
    // The radius is in the mesh's own units, before any placement. A mesh whose bounds were never
    // computed has radius 0 and is not clustered.
    if (mesh.Triangles() >= kClusteredTriangles && mesh.boundsRadius > kClusterSize)
        gpu->clusters = SortIntoClusters(mesh, indices);
    glGenBuffers(1, &gpu->indices);
    // Comes after binding the mesh's array object, which records it as its index buffer;
    // DrawMeshes later binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    BindMeshLayout();
    glBindVertexArray(0);
    gpu->count = static_cast<int>(mesh.indices.size());
    // Taken before the move, which empties `gpu`. The entry lives behind its own pointer, so the
    // reference survives the map's growth.
    GpuMesh& ref = *gpu;
    _meshes.emplace(&mesh, std::move(gpu));
    return ref;
}

// Frees the GL objects kept for an address and does nothing if there are none. The pointer serves
// only as a key and is not followed, so the mesh may already be gone.
void Renderer::Forget(const MeshData* mesh) {
    auto it = _meshes.find(mesh);
    if (it == _meshes.end()) return;
    glDeleteVertexArrays(1, &it->second->array);
    glDeleteBuffers(1, &it->second->vertices);
    glDeleteBuffers(1, &it->second->indices);
    _meshes.erase(it);
}

// Must come before the frame's Draw calls, which cull against the planes set here and fill the
// queues emptied here.
void Renderer::BeginFrame(const View& view) {
    _view = view;
    _viewProjection = view.projection * view.view;
    // Frustum planes from the combined matrix, for culling by bounding sphere.
    const glm::mat4 m = glm::transpose(_viewProjection);
    // Clip space keeps -w <= x, y, z <= w. The transpose turns rows into columns, so w + x >= 0
    // becomes the left plane m[3] + m[0], and the rest follow in pairs: right, bottom, top, near,
    // far.
    _planes[0] = m[3] + m[0];
    _planes[1] = m[3] - m[0];
    _planes[2] = m[3] + m[1];
    _planes[3] = m[3] - m[1];
    _planes[4] = m[3] + m[2];
    _planes[5] = m[3] - m[2];
    // Dividing by the normal's length makes a plane's value at a point a true distance, which
    // InView can compare with a radius.
    for (glm::vec4& p : _planes) p /= glm::length(glm::vec3(p));
    _opaque.clear();
    _transparent.clear();
    _shadows.clear();
    _interface.clear();
    _stats = {};
}

// The sphere grows by the largest stretch, so a mesh scaled by (1, 3, 1) is tested with three
// times its radius: never too small, though perhaps too large.
bool Renderer::Visible(const Instance& instance) const {
    const glm::vec3 center = glm::vec3(instance.model * glm::vec4(instance.mesh->boundsCenter, 1));
    const float scale = MaxScale(instance.model);
    if (scale <= 0) return false;  // shrunk away: the way a scene hides a thing
    return InView(center, instance.mesh->boundsRadius * scale);
}

bool Renderer::InView(const glm::vec3& center, float radius) const {
    // A sphere is out only when it lies wholly behind one plane. One near a corner of the frustum
    // may pass though nothing of it shows, which costs a draw but loses nothing.
    for (const glm::vec4& p : _planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

// Ignores an instance without a mesh or indices, and counts one out of view as culled. The tint's
// alpha alone chooses the queue; the alpha of the vertex colours is not looked at.
void Renderer::Draw(const Instance& instance) {
    if (!instance.mesh || instance.mesh->indices.empty()) return;
    if (!Visible(instance)) {
        ++_stats.culled;
        return;
    }
    (instance.tint.a < 0.999f ? _transparent : _opaque).push_back(instance);
}

void Renderer::Draw(const Shadow& shadow) {
    _shadows.push_back(shadow);
}

void Renderer::Draw(const CanvasDrawList& list) {
    _interface.push_back(list);
}

// Skips the GL call when the program is already in use. Code that calls glUseProgram itself must
// set `_program` to null, or the next Use may skip the switch and set uniforms on the wrong
// program.
const Renderer::MeshProgram& Renderer::Use(const MeshProgram& program) {
    if (_program != &program) {
        glUseProgram(program.id);
        _program = &program;
    }
    return program;
}

// Draws large or patterned opaque instances one by one and leaves the small ones to DrawBatches at
// the end. With `blend`, each instance is drawn singly and whole, so the far-to-near order given
// by EndFrame holds.
void Renderer::DrawMeshes(const std::vector<Instance>& instances, bool blend) {
    // The back faces of a closed opaque mesh are hidden behind its front ones: skipping them halves what the
    // rasteriser sets up. The kit's outward faces wind counter-clockwise in its numbers, which the screen
    // sees the same way round unless the view and the placement between them mirror.
    const bool viewMirrors = glm::determinant(glm::mat3(_view.view)) < 0;
    // `culling` and `front` mirror the GL state from here on, so it is touched only when it
    // changes. They match GL at the start because the line below turns culling off and each call
    // ends by restoring counter-clockwise.
    bool culling = false;
    GLenum front = GL_CCW;
    glDisable(GL_CULL_FACE);
    for (const Instance& instance : instances) {
        if (!blend && Batched(instance)) continue;
        GpuMesh& gpu = Upload(*instance.mesh);
        const bool cull = !blend && instance.mesh->closed;
        if (cull != culling) {
            culling = cull;
            if (cull) {
                glEnable(GL_CULL_FACE);
            } else {
                glDisable(GL_CULL_FACE);
            }
        }
        if (cull) {
            // Two mirrorings cancel: a placement scaled by (-1, 1, 1) under a mirroring view winds
            // counter-clockwise again.
            const bool mirrored = (glm::determinant(glm::mat3(instance.model)) < 0) != viewMirrors;
            const GLenum wanted = mirrored ? GL_CW : GL_CCW;
            if (wanted != front) glFrontFace(front = wanted);
        }
        const ScrollPattern& pattern = instance.pattern;
        const MeshProgram& p = Use(pattern.strength > 0 ? _programs->patterned : _programs->lit);
        // Normals need the inverse transpose under uneven scale: a stretch of 2 along X halves a
        // normal's X, keeping it at right angles to the surface. The shader restores its length.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(instance.model)));
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(instance.model));
        glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(p.tint, instance.tint.r, instance.tint.g, instance.tint.b, instance.tint.a);
        if (pattern.strength > 0) {
            glUniform4f(p.patternU, pattern.u.x, pattern.u.y, pattern.u.z, pattern.strength);
            glUniform3f(p.patternV, pattern.v.x, pattern.v.y, pattern.v.z);
            glUniform2f(p.patternOffset, pattern.offset.x, pattern.offset.y);
        }
        glBindVertexArray(gpu.array);
        // A blended mesh skips the clusters and is drawn whole in one call.
        if (blend || gpu.clusters.empty()) {
            DrawRange(0, gpu.count);
        } else {
            DrawClustersInView(instance.model, gpu.clusters);
        }
    }
    if (!blend) DrawBatches(instances);
    // Shadows and the interface do not set face culling, so it must be off when they run.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// `first` and `count` are in indices, while GL wants a byte offset: index 30 starts at byte 120.
// The mesh's array object must be bound.
void Renderer::DrawRange(int first, int count) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the index buffer so
                   reinterpret_cast<void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
    _stats.triangles += count / 3;
    ++_stats.drawCalls;
}

void Renderer::DrawClustersInView(const glm::mat4& model, const std::vector<Cluster>& clusters) {
    const float scale = MaxScale(model);
    int first = 0, end = 0;  // the run of clusters in view so far
    for (const Cluster& c : clusters) {
        if (!InView(glm::vec3(model * glm::vec4(c.center, 1)), c.radius * scale)) continue;
        // Clusters in view that touch are joined. With ranges 0-30, 30-60 and 60-90 and the middle
        // one hidden, the third starts at 60 while `end` is 30, so 0-30 is drawn here and 60-90
        // after the loop. With all three in view, one call covers 0-90.
        if (c.first != end) {
            if (end > first) DrawRange(first, end - first);
            first = c.first;
        }
        end = c.first + c.count;
    }
    if (end > first) DrawRange(first, end - first);
}

// A pattern rules out batching: its bands follow the mesh's own positions and its uniforms are set
// per draw, whereas a batch holds world positions. Both passes in DrawMeshes ask this same
// question, so an instance is drawn exactly once.
bool Renderer::Batched(const Instance& instance) {
    constexpr size_t kMostVertices = 400;
    return instance.pattern.strength <= 0 && instance.mesh->vertices.size() <= kMostVertices;
}

// Transforms the small opaque instances into two streams, open meshes in slot 0 and closed ones in
// slot 1, because the two need different face culling. The streams are members, so their memory is
// reused from frame to frame.
void Renderer::DrawBatches(const std::vector<Instance>& instances) {
    for (int closed = 0; closed < 2; ++closed) {
        _stream[closed].clear();
        _streamIndexList[closed].clear();
    }
    for (const Instance& instance : instances) {
        if (!Batched(instance)) continue;
        const MeshData& mesh = *instance.mesh;
        const int closed = mesh.closed ? 1 : 0;
        std::vector<Vertex>& out = _stream[closed];
        std::vector<uint32_t>& indices = _streamIndexList[closed];
        const glm::mat3 turn(instance.model);
        const glm::vec3 shift(instance.model[3]);
        const glm::mat3 n = glm::transpose(glm::inverse(turn));
        const glm::vec4 tint(instance.tint.r, instance.tint.g, instance.tint.b, instance.tint.a);
        const size_t base = out.size(), firstIndex = indices.size();
        out.resize(base + mesh.vertices.size());
        // Taken after the resize, which may move the storage; a pointer from before it could
        // dangle.
        Vertex* placed = out.data() + base;
        for (const Vertex& v : mesh.vertices)
            *placed++ = {turn * v.position + shift, n * v.normal, v.color * tint};
        indices.resize(firstIndex + mesh.indices.size());
        uint32_t* index = indices.data() + firstIndex;
        // Indices are shifted to where the mesh's vertices begin in the stream: with 24 vertices
        // already there, the mesh's index 3 becomes 27.
        const auto offset = static_cast<uint32_t>(base);
        for (uint32_t i : mesh.indices) *index++ = offset + i;
        // Placed in the world, a mirrored mesh turns its winding back outward.
        if (glm::determinant(turn) < 0)
            for (size_t i = firstIndex; i + 2 < indices.size(); i += 3)
                std::swap(indices[i + 1], indices[i + 2]);
    }
    const MeshProgram& p = Use(_programs->lit);
    const glm::mat4 identity(1);
    const glm::mat3 identityNormal(1);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(identityNormal));
    // Placement, normals and tint are already worked into the stream, so the shader gets identity
    // matrices and white.
    glUniform4f(p.tint, 1, 1, 1, 1);
    // Mirrored placements were rewound above, which leaves only the view to decide the winding for
    // the whole stream.
    glFrontFace(glm::determinant(glm::mat3(_view.view)) < 0 ? GL_CW : GL_CCW);
    for (int closed = 0; closed < 2; ++closed) {
        if (_streamIndexList[closed].empty()) continue;
        if (closed) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
        DrawStream(_stream[closed], _streamIndexList[closed]);
    }
}

void Renderer::DrawStream(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
    glBindVertexArray(_streamArray);
    // The array object does not keep the GL_ARRAY_BUFFER binding itself, so the buffer has to be
    // bound again before it is filled.
    glBindBuffer(GL_ARRAY_BUFFER, _streamVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    _stats.triangles += static_cast<int>(indices.size() / 3);
    ++_stats.drawCalls;
}

// Shadows are culled here rather than when queued, and the survivors go out in a single draw call.
void Renderer::DrawShadows() {
    if (_shadows.empty()) return;
    std::vector<ShadowVertex>& out = _shadowVertices;
    out.clear();
    for (const Shadow& s : _shadows) {
        // Raised slightly off the floor, as two surfaces at the same depth would flicker through
        // each other.
        const glm::vec3 at(s.at.x, s.at.y + 0.012f, s.at.z);
        // The quad's corners reach past this radius, but the fragment shader leaves them clear, so
        // the disc's radius is enough for the test.
        if (!InView(at, s.radius)) {
            ++_stats.culled;
            continue;
        }
        const float r = s.radius;
        const ShadowVertex corners[4] = {{at + glm::vec3(-r, 0, -r), {-1, -1}},
                                         {at + glm::vec3(r, 0, -r), {1, -1}},
                                         {at + glm::vec3(r, 0, r), {1, 1}},
                                         {at + glm::vec3(-r, 0, r), {-1, 1}}};
        out.insert(out.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
    if (out.empty()) return;
    const Programs& p = *_programs;
    glUseProgram(p.shadow);
    // Forces the next Use to switch programs, since the shadow program was set without it.
    _program = nullptr;
    glUniformMatrix4fv(p.shadowViewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
    glUniform4f(p.shadowColor, kShadow.r, kShadow.g, kShadow.b, kShadowAlpha);
    // Shadows are tested against depth but do not write it, so overlapping ones both darken the
    // floor and none hides a transparent mesh drawn later.
    glDepthMask(GL_FALSE);
    glBindVertexArray(_shadowArray);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowMesh);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(out.size() * sizeof(ShadowVertex)), out.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(out.size()));
    _stats.triangles += static_cast<int>(out.size() / 3);
    ++_stats.drawCalls;
    glDepthMask(GL_TRUE);
}

// Draws quads in pixels over the finished picture, without a depth test, so order alone decides
// what covers what. Each run of neighbouring quads with the same texture and clip becomes one
// call; quads are not reordered to make longer runs.
void Renderer::DrawInterface() {
    const Programs& p = *_programs;
    glDisable(GL_DEPTH_TEST);
    glUseProgram(p.quad);
    _program = nullptr;
    glUniform2f(p.screen, static_cast<float>(_view.viewport.x), static_cast<float>(_view.viewport.y));
    glUniform1i(p.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glEnable(GL_SCISSOR_TEST);

    // From world to pixels: in a viewport 800 wide, a clip x of 1 with w of 2 gives (0.5 * 0.5 +
    // 0.5) * 800 = 600. The floor on w avoids dividing by zero or by a negative number.
    auto project = [&](const glm::vec3& world) {
        const glm::vec4 clip = _viewProjection * glm::vec4(world, 1);
        const float w = std::max(clip.w, 1e-4f);
        return glm::vec2((clip.x / w * 0.5f + 0.5f) * _view.viewport.x,
                         (clip.y / w * 0.5f + 0.5f) * _view.viewport.y);
    };
    // World canvases first, then the screen, each in its own order.
    std::vector<const CanvasDrawList*> lists;
    for (const auto& l : _interface) lists.push_back(&l);
    // Stable, so lists with the same sorting order keep the order in which they were queued.
    std::stable_sort(lists.begin(), lists.end(), [](const CanvasDrawList* a, const CanvasDrawList* b) {
        if (a->worldSpace != b->worldSpace) return a->worldSpace;
        return a->sortingOrder < b->sortingOrder;
    });

    for (const CanvasDrawList* list : lists) {
        size_t i = 0;
        const std::vector<CanvasQuad>& quads = list->quads;
        while (i < quads.size()) {
            // A batch shares a texture and a clip rectangle.
            const TextureHandle texture = quads[i].texture;
            const glm::vec4 clip = quads[i].clip;
            _quadVertices.clear();
            size_t j = i;
            for (; j < quads.size() && quads[j].texture == texture && quads[j].clip == clip; ++j) {
                const CanvasQuad& q = quads[j];
                // A clear quad (a touch area, say) shows nothing; on a software rasteriser it still costs.
                if (q.color.w <= 0 && (!q.shaped || q.shape.border <= 0 || q.shape.borderColor.w <= 0))
                    continue;
                const float flags = (q.texture ? 1.f : 0.f) + (q.shaped ? 2.f : 0.f);
                const glm::vec4 shape(q.shape.size, q.shape.radius, q.shape.border);
                QuadVertex v[4];
                for (int c = 0; c < 4; ++c) {
                    const glm::vec2 at = list->worldSpace ? project(q.corners[c]) : glm::vec2(q.corners[c]);
                    v[c] = {at, q.uv[c], q.local[c], q.color, shape, q.shape.borderColor, flags};
                }
                _quadVertices.insert(_quadVertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
            }
            // Every quad in the run was clear; moving on to `j` avoids an empty draw call.
            if (_quadVertices.empty()) {
                i = j;
                continue;
            }
            // `clip` holds the lower and upper corners, rounded outward and cut to the viewport:
            // an x range of 10.4 to 50.2 gives 10 to 51, a width of 41. The max below turns an
            // empty overlap into 0, as GL rejects negative sizes.
            const glm::ivec4 box(std::max(0.f, std::floor(clip.x)), std::max(0.f, std::floor(clip.y)),
                                 std::min(static_cast<float>(_view.viewport.x), std::ceil(clip.z)),
                                 std::min(static_cast<float>(_view.viewport.y), std::ceil(clip.w)));
            glScissor(box.x, box.y, std::max(0, box.z - box.x), std::max(0, box.w - box.y));
            auto it = _textures.find(texture);
            // An unknown handle binds no texture. That is how untextured quads pass, since their
            // flags keep the shader from sampling.
            glBindTexture(GL_TEXTURE_2D, it == _textures.end() ? 0 : it->second);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadVertices.size() * sizeof(QuadVertex)),
                         _quadVertices.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_quadVertices.size()));
            _stats.triangles += static_cast<int>(_quadVertices.size() / 3);
            ++_stats.drawCalls;
            i = j;
        }
    }
    // A scissor left on would also limit the next frame's glClear.
    glDisable(GL_SCISSOR_TEST);
}

// Can be called at any time, as it does nothing without a target. Setting the ids to zero is what
// makes BindWorldTarget build a new one.
void Renderer::ReleaseWorldTarget() {
    if (!_worldTarget) return;
    glDeleteFramebuffers(1, &_worldTarget);
    glDeleteTextures(1, &_worldColor);
    glDeleteRenderbuffers(1, &_worldDepth);
    _worldTarget = _worldColor = _worldDepth = 0;
}

// Binds an offscreen picture of the viewport's size, rebuilding it only when that size has
// changed. EndFrame must read the caller's framebuffer binding before this replaces it.
void Renderer::BindWorldTarget() {
    const glm::ivec2 size = _view.viewport;
    if (_worldTarget && size != _worldSize) ReleaseWorldTarget();
    if (!_worldTarget) {
        _worldSize = size;
        glGenFramebuffers(1, &_worldTarget);
        glBindFramebuffer(GL_FRAMEBUFFER, _worldTarget);
        glGenTextures(1, &_worldColor);
        glBindTexture(GL_TEXTURE_2D, _worldColor);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The smoothing shader samples between pixel centres and relies on linear filtering to
        // blend neighbours there.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Taps past the border repeat the edge pixels instead of bringing in colour from the
        // opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _worldColor, 0);
        glGenRenderbuffers(1, &_worldDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, _worldDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _worldDepth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _worldTarget);
}

void Renderer::DrawSmoothedWorld(unsigned target) {
    const Programs& p = *_programs;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDisable(GL_DEPTH_TEST);
    // The smoothed picture replaces what the target holds; blending is turned on again below
    // because the interface needs it.
    glDisable(GL_BLEND);
    glUseProgram(p.smooth);
    _program = nullptr;
    glUniform1i(p.smoothWorld, 0);
    glUniform2f(p.smoothTexel, 1.f / static_cast<float>(_worldSize.x),
                1.f / static_cast<float>(_worldSize.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _worldColor);
    // The shader builds one triangle covering the screen from gl_VertexID and reads no attributes,
    // so this array is bound only as a placeholder.
    glBindVertexArray(_quadArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
    glEnable(GL_BLEND);
}

// Renders everything queued since BeginFrame into the framebuffer bound at the call. The queues
// are left filled; the next BeginFrame empties them.
void Renderer::EndFrame() {
    const Programs& p = *_programs;
    GLint target = 0;
    if (_smoothEdges) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        BindWorldTarget();
    }
    glViewport(0, 0, _view.viewport.x, _view.viewport.y);
    glClearColor(_view.clear.r, _view.clear.g, _view.clear.b, 1);
    // Clearing depth works only while depth writes are on, so the passes that turn them off turn
    // them on again.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, so each fragment shader has to
    // output rgb already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The sun stands at the upper left of the camera, a little behind it.
    const glm::mat3 cameraToWorld = glm::inverse(glm::mat3(_view.view));
    // Turned from camera to world space, the light follows the camera, and the shading of a still
    // mesh shifts as the view turns.
    const glm::vec3 sun = glm::normalize(cameraToWorld * glm::vec3(-0.55f, 0.75f, 0.35f));
    // Uniforms belong to a program, so the values shared by the frame are set on both variants
    // here, and DrawMeshes sets only what differs per instance.
    for (const MeshProgram* program : {&p.lit, &p.patterned}) {
        glUseProgram(program->id);
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
        glUniform3fv(program->sun, 1, glm::value_ptr(sun));
        glUniform3fv(program->eye, 1, glm::value_ptr(_view.eye));
    }
    _program = nullptr;

    // The frame goes to the rasteriser threads whole: flushing part of it early makes them go over every
    // tile twice, which costs a multisampled window more than the head start gains.
    // Nearest first: llvmpipe tests depth before it shades, so what stands behind a drawn thing costs little.
    const auto depth = [&](const Instance& instance) {
        return glm::distance(glm::vec3(instance.model * glm::vec4(instance.mesh->boundsCenter, 1)),
                             _view.eye);
    };
    std::stable_sort(_opaque.begin(), _opaque.end(),
                     [&](const Instance& a, const Instance& b) { return depth(a) < depth(b); });
    DrawMeshes(_opaque, false);
    DrawShadows();
    // Farthest first, as blending needs what lies behind to be there already. Distance is taken to
    // the placement's origin, not to the middle of the bounds as for opaque meshes.
    std::sort(_transparent.begin(), _transparent.end(), [&](const Instance& a, const Instance& b) {
        return glm::distance(glm::vec3(a.model[3]), _view.eye) >
               glm::distance(glm::vec3(b.model[3]), _view.eye);
    });
    // Transparent surfaces hide behind opaque ones but write no depth, so one cannot cut out
    // another drawn after it.
    glDepthMask(GL_FALSE);
    DrawMeshes(_transparent, true);
    glDepthMask(GL_TRUE);
    // Runs before the interface, so text and panels are not smoothed, and leaves the caller's
    // framebuffer bound for them.
    if (_smoothEdges) DrawSmoothedWorld(static_cast<unsigned>(target));
    DrawInterface();
    glBindVertexArray(0);
}

// Expects four bytes per pixel, rows packed without gaps. The handle comes from a counter and not
// from GL, so a destroyed texture's handle is not handed out again by the next create.
TextureHandle Renderer::CreateTexture(int width, int height, const uint8_t* pixels) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const TextureHandle handle = _nextTexture++;
    _textures[handle] = texture;
    return handle;
}

// Allocates the storage anew, so the size may change while the handle stays the same. An unknown
// handle is ignored.
void Renderer::UpdateTexture(TextureHandle handle, int width, int height, const uint8_t* pixels) {
    auto it = _textures.find(handle);
    if (it == _textures.end()) return;
    glBindTexture(GL_TEXTURE_2D, it->second);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Quads still queued with this handle are then drawn with no texture bound, because DrawInterface
// looks handles up only when it draws.
void Renderer::DestroyTexture(TextureHandle handle) {
    auto it = _textures.find(handle);
    if (it == _textures.end()) return;
    glDeleteTextures(1, &it->second);
    _textures.erase(it);
}

}  // namespace engine::render
