/*
 * Holds the helpers that other models are built with: one hangs a model in the scene as a child
 * object, and the others compose a plate or a rod from primitives and return it as a model. Such a
 * model can be appended to a larger one or handed to AddMesh.
 */
#include "content/models/shapes.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::models {

engine::Object& AddMesh(engine::Object& parent, std::string name, const Model& model, const glm::vec3& at) {
    engine::Object& object = *parent.CreateChild(std::move(name));
    object.SetLocalPosition(at);
    // A model without triangles gets no renderer but still gives an object to parent to, as the
    // doctor's empty hips do in BuildPerson.
    if (model.Triangles() > 0) object.AddComponent<engine::MeshRenderer>().mesh = model.Build();
    return object;
}

Model Plate(glm::vec2 size, float height, float corner, Color color, float detail) {
    // Limiting the corner to half the shorter side keeps the box sizes below from going negative:
    // a 2 by 1 plate with corner .7 uses .5.
    const float r = std::min({corner, size.x * 0.5f, size.y * 0.5f});
    const float y = height * 0.5f;
    Model m;
    // A 2 by 1 plate with corner .3 gets a middle box 1.4 wide, side boxes .3 by .4 centred at x
    // ±.85, and discs of diameter .6 at (±.7, ±.2).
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

Model Rod(glm::vec3 from, glm::vec3 to, float thickness, Color color, float detail) {
    // A unit cylinder whose axis is stretched onto the rod and whose cross-section is turned square to it.
    const glm::vec3 along = to - from;
    // The two points must differ, since a zero vector has no direction.
    const glm::vec3 axis = glm::normalize(along);
    // The helper must not be parallel to the rod, or the cross product vanishes; a nearly vertical
    // rod therefore uses X.
    const glm::vec3 helper = std::abs(axis.y) < .9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, axis)) * thickness;
    // `side` already carries the thickness, so without normalising again a thickness of .1 would
    // shrink to .01 here.
    const glm::vec3 front = glm::normalize(glm::cross(axis, side)) * thickness;
    const glm::mat4 place(glm::vec4(side, 0), glm::vec4(along, 0), glm::vec4(front, 0),
                          glm::vec4((from + to) * .5f, 1));
    Model unit;
    unit.Cylinder({.color = color, .radius = 0, .detail = detail});
    return Model{}.Append(unit, place);
}

}  // namespace content::models
