#pragma once
// What every controller of the template interface does with its view: it makes it from its template under
// the bootstrapper's UI root when it joins the engine, covering the root with 10 units to spare on every
// side and hidden, and destroys it when it leaves.

#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/ref.h"
#include "template/core/object_factory.h"
#include "template/core/ui_element.h"

namespace engine {
class Camera;
}

namespace Kelvane {

class Game;

/// The object of the UI root that views are made under; a host sets it on the bootstrapper first.
engine::Object& ViewParent(const Game& game);

/// A view of the controller's, made as a screen: anchored over the root and inactive.
template <class V>
engine::Ref<V> CreateScreenView(const Game& game, const std::string& path) {
    engine::Object& parent = ViewParent(game);
    V* view = ObjectFactory::Create<V>(path, &parent);
    if (!view)
        throw std::runtime_error("No view template at " + path +
                                 ": Kelvane::looks::RegisterTemplates registers every view's template.");
    view->SetAnchor(&parent, -10, 10, 10, -10);
    view->SetActive(false);
    return view;
}

/// A point of the world as the camera sees it, in UI units from the centre of the root.
glm::vec3 WorldToUiPoint(const engine::Camera& camera, const Game& game, glm::vec3 world);

/// Destroys the view's object and forgets it.
void DestroyView(engine::Ref<UIElement> view);

template <class V>
void DestroyView(engine::Ref<V>& view) {
    DestroyView(engine::Ref<UIElement>(view.Get()));
    view.Reset();
}

}  // namespace Kelvane
