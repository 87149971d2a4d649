#include "content/models/shapes.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::models {

engine::Object& AddMesh(engine::Object& parent, std::string name, const Model& model, const glm::vec3& at) {
    engine::Object& object = *parent.CreateChild(std::move(name));
    object.SetLocalPosition(at);
    if (model.Triangles() > 0) object.AddComponent<engine::MeshRenderer>().mesh = model.Build();
    return object;
}

Model Plate(glm::vec2 size, float height, float corner, Color color, float detail) {
    const float r = std::min({corner, size.x * 0.5f, size.y * 0.5f});
    const float y = height * 0.5f;
    Model m;
    m.RoundedBox({.at = {0, y, 0}, .size = {size.x - 2 * r, height, size.y}, .color = color, .radius = 0});
    for (int side = -1; side <= 1; side += 2) {
        m.RoundedBox({.at = {side * (size.x - r) * 0.5f, y, 0},
                      .size = {r, height, size.y - 2 * r},
                      .color = color,
                      .radius = 0});
        for (int end = -1; end <= 1; end += 2)
            m.Cylinder({.at = {side * (size.x * 0.5f - r), y, end * (size.y * 0.5f - r)},
                        .size = {2 * r, height, 2 * r},
                        .color = color,
                        .radius = 0,
                        .detail = detail * 0.5f});
    }
    return m;
}

}  // namespace content::models
