/*
 * Gives the hall's floor and a person their simplest geometry: each function merges a few
 * primitives into one mesh and hangs it on a renderer added to the object it is given.
 */
#include "content/models/hall.h"
#include "content/models/people.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
namespace content::models {
void BuildHall(engine::Object& parent) {
    // Centred at y -.05 and .1 thick, so the walking surface is at y = 0.
    parent.AddComponent<engine::MeshRenderer>().mesh =
        engine::render::Model{}
            .RoundedBox({.at = {0, -.05f, 0}, .size = {14, .1f, 20}, .color = engine::Color::Hex("FFE9C2")})
            .Build();
}
void BuildPerson(engine::Object& root, const PersonLook&) {
    root.AddComponent<engine::MeshRenderer>().mesh =
        engine::render::Model{}
            .Capsule({.at = {0, .9f, 0}, .size = {.7f, 1.8f, .5f}, .color = engine::Color::Hex("FFFFFF")})
            .Sphere({.at = {0, 1.9f, 0}, .size = glm::vec3(.8f), .color = engine::Color::Hex("FFD2AE")})
            .Build();
    root.AddComponent<engine::BlobShadow>().radius = .6f;
}
}  // namespace content::models
