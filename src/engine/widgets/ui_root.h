#pragma once
// The retained-mode widget toolkit. A UiRoot is the top of a tree of widgets laid out in UI units: the
// screen is manualHeight units tall whatever its pixels, its width follows the screen's shape, and the
// root's origin is the centre of the screen. Widgets sit where their objects' transforms put them, below
// the root's object; they draw through the canvas's renderer and share its text bitmaps and sprites.

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.h"

namespace engine::widgets {

class UiRoot : public Behaviour {
public:
    // Set by the scene.
    /// The screen's height in UI units.
    int manualHeight = 1792;
    /// Lists of roots and canvases are drawn from the lowest order up; roots come after canvases of the same.
    int sortingOrder = 0;

    /// The screen's height in UI units, as the layout uses it.
    int ActiveHeight() const { return manualHeight; }
    /// Screen pixels per UI unit.
    float PixelsPerUnit() const;
    /// The screen in UI units.
    glm::vec2 Size() const;
    /// The screen point of a point of the root's space, and back.
    glm::vec2 ToScreen(glm::vec2 point) const;
    glm::vec2 FromScreen(glm::vec2 screen) const;

    /// The first active root, or null.
    static UiRoot* Find();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine::widgets
