#pragma once
// Signs that stand in the world above what they belong to: a canvas that faces the camera, labels on it, and
// the green button that pays something by a ticket or an advert.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace content {

/// A world-space canvas of `size` metres on a child of `parent`, at `at`, turned towards the camera.
engine::Object& SignCanvas(engine::Object& parent, const std::string& name, glm::vec3 at, glm::vec2 size);
/// An element of the sign.
engine::Object& Sign(engine::Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size);
/// An outlined label on an element.
engine::Text& SignText(engine::Object& o, const std::string& text, float size);
/// A green button with a lip and its label, filling the element.
engine::Button& SignButton(engine::Object& o, const std::string& label);

}  // namespace content
