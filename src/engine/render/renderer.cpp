#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine::render {

namespace {

const char* kMeshVertex = R"(#version 300 es
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uTint;
uniform vec3 uSun;
uniform vec3 uEye;
uniform float uUnlit;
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
    if (uPatternU.w > 0.0) {
        float wave = sin(6.2831853 * (dot(aPosition, uPatternU.xyz) + uPatternOffset.x))
                   * cos(6.2831853 * (dot(aPosition, uPatternV) + uPatternOffset.y));
        base.rgb *= 1.0 - uPatternU.w * (0.5 - 0.5 * wave);
    }
    if (uUnlit > 0.5) { vColor = vec4(base.rgb * base.a, base.a); return; }
    vec3 n = normalize(uNormal * aNormal);
    vec3 v = normalize(uEye - world.xyz);
    vec3 ambient = mix(vec3(0.72, 0.72, 0.84), vec3(0.78, 0.81, 0.90), n.y * 0.5 + 0.5);
    vec3 sun = vec3(0.28, 0.24, 0.13) * clamp((dot(n, uSun) + 0.25) / 1.25, 0.0, 1.0);
    float rim = 0.14 * pow(1.0 - max(dot(n, v), 0.0), 3.0);
    float highlight = 0.09 * pow(max(dot(n, normalize(uSun + v)), 0.0), 16.0);
    vec3 lit = base.rgb * (ambient + sun) + vec3(rim + highlight);
    vColor = vec4(lit * base.a, base.a);
}
)";

const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* kQuadVertex = R"(#version 300 es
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

const char* kQuadFragment = R"(#version 300 es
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

unsigned Compile(GLenum type, const char* source) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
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

unsigned Link(const char* vertex, const char* fragment) {
    const unsigned program = glCreateProgram();
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex), fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("a shader program does not link");
    return program;
}

/// The vertex layout of the kit's meshes, on the bound array and buffer.
void BindMeshLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

constexpr Color kShadow = Color::Hex("3A3F8F");
constexpr float kShadowAlpha = 0.38f;
constexpr int kShadowRings = 4, kShadowSegments = 20;
}  // namespace

struct Renderer::Programs {
    unsigned mesh = 0, quad = 0;
    int viewProjection, model, normal, tint, sun, eye, unlit, patternU, patternV, patternOffset;
    int screen, texture;
};

struct Renderer::GpuMesh {
    unsigned array = 0, vertices = 0, indices = 0;
    int count = 0;
};

struct Renderer::QuadVertex {
    glm::vec2 position, uv, local;
    glm::vec4 color, shape, borderColor;
    float flags;
};

Renderer::Renderer() : _programs(std::make_unique<Programs>()) {
    Programs& p = *_programs;
    p.mesh = Link(kMeshVertex, kMeshFragment);
    p.viewProjection = glGetUniformLocation(p.mesh, "uViewProjection");
    p.model = glGetUniformLocation(p.mesh, "uModel");
    p.normal = glGetUniformLocation(p.mesh, "uNormal");
    p.tint = glGetUniformLocation(p.mesh, "uTint");
    p.sun = glGetUniformLocation(p.mesh, "uSun");
    p.eye = glGetUniformLocation(p.mesh, "uEye");
    p.unlit = glGetUniformLocation(p.mesh, "uUnlit");
    p.patternU = glGetUniformLocation(p.mesh, "uPatternU");
    p.patternV = glGetUniformLocation(p.mesh, "uPatternV");
    p.patternOffset = glGetUniformLocation(p.mesh, "uPatternOffset");
    p.quad = Link(kQuadVertex, kQuadFragment);
    p.screen = glGetUniformLocation(p.quad, "uScreen");
    p.texture = glGetUniformLocation(p.quad, "uTexture");

    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    auto attribute = [&](int location, int size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(QuadVertex, position));
    attribute(1, 2, offsetof(QuadVertex, uv));
    attribute(2, 2, offsetof(QuadVertex, local));
    attribute(3, 4, offsetof(QuadVertex, color));
    attribute(4, 4, offsetof(QuadVertex, shape));
    attribute(5, 4, offsetof(QuadVertex, borderColor));
    attribute(6, 1, offsetof(QuadVertex, flags));

    // A soft disc for blob shadows: dark in the middle, clear at the rim.
    std::vector<Vertex> disc;
    auto ring = [](int r) { return static_cast<float>(r) / kShadowRings; };
    for (int r = 0; r < kShadowRings; ++r)
        for (int s = 0; s < kShadowSegments; ++s) {
            const float a0 = 2 * std::numbers::pi_v<float> * s / kShadowSegments;
            const float a1 = 2 * std::numbers::pi_v<float> * (s + 1) / kShadowSegments;
            auto at = [&](int rr, float a) {
                const float alpha = kShadowAlpha * (1 - ring(rr) * ring(rr));
                return Vertex{{ring(rr) * std::cos(a), 0, ring(rr) * std::sin(a)},
                              {0, 1, 0},
                              {kShadow.r, kShadow.g, kShadow.b, alpha}};
            };
            disc.insert(disc.end(),
                        {at(r, a0), at(r + 1, a0), at(r + 1, a1), at(r, a0), at(r + 1, a1), at(r, a1)});
        }
    _shadowVertices = static_cast<int>(disc.size());
    glGenVertexArrays(1, &_shadowArray);
    glGenBuffers(1, &_shadowMesh);
    glBindVertexArray(_shadowArray);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowMesh);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(disc.size() * sizeof(Vertex)), disc.data(),
                 GL_STATIC_DRAW);
    BindMeshLayout();
    glBindVertexArray(0);
}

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
    glDeleteProgram(_programs->mesh);
    glDeleteProgram(_programs->quad);
}

Renderer::GpuMesh& Renderer::Upload(const MeshData& mesh) {
    auto it = _meshes.find(&mesh);
    if (it != _meshes.end()) return *it->second;
    auto gpu = std::make_unique<GpuMesh>();
    glGenVertexArrays(1, &gpu->array);
    glBindVertexArray(gpu->array);
    glGenBuffers(1, &gpu->vertices);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu->indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    BindMeshLayout();
    glBindVertexArray(0);
    gpu->count = static_cast<int>(mesh.indices.size());
    GpuMesh& ref = *gpu;
    _meshes.emplace(&mesh, std::move(gpu));
    return ref;
}

void Renderer::Forget(const MeshData* mesh) {
    auto it = _meshes.find(mesh);
    if (it == _meshes.end()) return;
    glDeleteVertexArrays(1, &it->second->array);
    glDeleteBuffers(1, &it->second->vertices);
    glDeleteBuffers(1, &it->second->indices);
    _meshes.erase(it);
}

void Renderer::BeginFrame(const View& view) {
    _view = view;
    _viewProjection = view.projection * view.view;
    // Frustum planes from the combined matrix, for culling by bounding sphere.
    const glm::mat4 m = glm::transpose(_viewProjection);
    _planes[0] = m[3] + m[0];
    _planes[1] = m[3] - m[0];
    _planes[2] = m[3] + m[1];
    _planes[3] = m[3] - m[1];
    _planes[4] = m[3] + m[2];
    _planes[5] = m[3] - m[2];
    for (glm::vec4& p : _planes) p /= glm::length(glm::vec3(p));
    _opaque.clear();
    _transparent.clear();
    _shadows.clear();
    _interface.clear();
    _stats = {};
}

bool Renderer::Visible(const Instance& instance) const {
    const glm::vec3 center = glm::vec3(instance.model * glm::vec4(instance.mesh->boundsCenter, 1));
    const float scale =
        std::max({glm::length(glm::vec3(instance.model[0])), glm::length(glm::vec3(instance.model[1])),
                  glm::length(glm::vec3(instance.model[2]))});
    const float radius = instance.mesh->boundsRadius * scale;
    for (const glm::vec4& p : _planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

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

void Renderer::DrawMeshes(const std::vector<Instance>& instances, bool blend) {
    const Programs& p = *_programs;
    for (const Instance& instance : instances) {
        GpuMesh& gpu = Upload(*instance.mesh);
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(instance.model)));
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(instance.model));
        glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4f(p.tint, instance.tint.r, instance.tint.g, instance.tint.b, instance.tint.a);
        const ScrollPattern& pattern = instance.pattern;
        glUniform4f(p.patternU, pattern.u.x, pattern.u.y, pattern.u.z, pattern.strength);
        glUniform3f(p.patternV, pattern.v.x, pattern.v.y, pattern.v.z);
        glUniform2f(p.patternOffset, pattern.offset.x, pattern.offset.y);
        glBindVertexArray(gpu.array);
        glDrawElements(GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
        _stats.triangles += gpu.count / 3;
        ++_stats.drawCalls;
    }
    glUniform4f(p.patternU, 1, 0, 0, 0);  // what is drawn next with this program is plain
    (void)blend;
}

void Renderer::DrawShadows() {
    if (_shadows.empty()) return;
    const Programs& p = *_programs;
    glUniform1f(p.unlit, 1);
    glUniform4f(p.tint, 1, 1, 1, 1);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_shadowArray);
    for (const Shadow& s : _shadows) {
        glm::mat4 m(1);
        m[0][0] = m[2][2] = s.radius;
        m[3] = glm::vec4(s.at.x, s.at.y + 0.012f, s.at.z, 1);
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(m));
        glDrawArrays(GL_TRIANGLES, 0, _shadowVertices);
        ++_stats.drawCalls;
    }
    glDepthMask(GL_TRUE);
    glUniform1f(p.unlit, 0);
}

void Renderer::DrawInterface() {
    const Programs& p = *_programs;
    glDisable(GL_DEPTH_TEST);
    glUseProgram(p.quad);
    glUniform2f(p.screen, static_cast<float>(_view.viewport.x), static_cast<float>(_view.viewport.y));
    glUniform1i(p.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    glEnable(GL_SCISSOR_TEST);

    auto project = [&](const glm::vec3& world) {
        const glm::vec4 clip = _viewProjection * glm::vec4(world, 1);
        const float w = std::max(clip.w, 1e-4f);
        return glm::vec2((clip.x / w * 0.5f + 0.5f) * _view.viewport.x,
                         (clip.y / w * 0.5f + 0.5f) * _view.viewport.y);
    };
    // World canvases first, then the screen, each in its own order.
    std::vector<const CanvasDrawList*> lists;
    for (const auto& l : _interface) lists.push_back(&l);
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
            if (_quadVertices.empty()) {
                i = j;
                continue;
            }
            const glm::ivec4 box(std::max(0.f, std::floor(clip.x)), std::max(0.f, std::floor(clip.y)),
                                 std::min(static_cast<float>(_view.viewport.x), std::ceil(clip.z)),
                                 std::min(static_cast<float>(_view.viewport.y), std::ceil(clip.w)));
            glScissor(box.x, box.y, std::max(0, box.z - box.x), std::max(0, box.w - box.y));
            auto it = _textures.find(texture);
            glBindTexture(GL_TEXTURE_2D, it == _textures.end() ? 0 : it->second);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadVertices.size() * sizeof(QuadVertex)),
                         _quadVertices.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_quadVertices.size()));
            _stats.triangles += static_cast<int>(_quadVertices.size() / 3);
            ++_stats.drawCalls;
            i = j;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::EndFrame() {
    const Programs& p = *_programs;
    glViewport(0, 0, _view.viewport.x, _view.viewport.y);
    glClearColor(_view.clear.r, _view.clear.g, _view.clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(p.mesh);
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(_viewProjection));
    // The sun stands at the upper left of the camera, a little behind it.
    const glm::mat3 cameraToWorld = glm::inverse(glm::mat3(_view.view));
    const glm::vec3 sun = glm::normalize(cameraToWorld * glm::vec3(-0.55f, 0.75f, 0.35f));
    glUniform3fv(p.sun, 1, glm::value_ptr(sun));
    glUniform3fv(p.eye, 1, glm::value_ptr(_view.eye));
    glUniform1f(p.unlit, 0);

    DrawMeshes(_opaque, false);
    DrawShadows();
    std::sort(_transparent.begin(), _transparent.end(), [&](const Instance& a, const Instance& b) {
        return glm::distance(glm::vec3(a.model[3]), _view.eye) >
               glm::distance(glm::vec3(b.model[3]), _view.eye);
    });
    glDepthMask(GL_FALSE);
    DrawMeshes(_transparent, true);
    glDepthMask(GL_TRUE);
    DrawInterface();
    glBindVertexArray(0);
}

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

void Renderer::UpdateTexture(TextureHandle handle, int width, int height, const uint8_t* pixels) {
    auto it = _textures.find(handle);
    if (it == _textures.end()) return;
    glBindTexture(GL_TEXTURE_2D, it->second);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Renderer::DestroyTexture(TextureHandle handle) {
    auto it = _textures.find(handle);
    if (it == _textures.end()) return;
    glDeleteTextures(1, &it->second);
    _textures.erase(it);
}

}  // namespace engine::render
