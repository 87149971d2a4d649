#pragma once
// The base of every view of the template interface and of most of its widgets: it finds the toolkit widget of
// its own object once, and anchors it to another object in whole units.

#include <glm/vec2.hpp>

#include "engine/scene/behaviour.h"
#include "engine/widgets/widget.h"

namespace Kelvane {

class UIElement : public engine::Behaviour {
public:
    engine::widgets::Widget* GetWidget();
    float Alpha();
    void SetAlpha(float alpha);
    /// The value last given, true from construction; setting it shows or hides the object.
    virtual bool Active() const { return _active; }
    virtual void SetActive(bool active);

    /// Caches the object's widget, once.
    void Initialize();
    /// Anchors the widget's four edges to the target's sides with offsets in units, rounded halves to even.
    void SetAnchor(engine::Object* aObject, float aLeft, float aTop, float aRight, float aBottom);
    /// Anchors the edges at shares of the target's sides, around a rectangle of the widget's size at a point.
    void SetAnchor(engine::Object* aObject, glm::vec2 aPosition, float aLeft, float aTop, float aRight,
                   float aBottom);

protected:
    void Awake() override;

    engine::Ref<engine::widgets::Widget> _widget;

private:
    bool _active = true;
    bool _isInitialized = false;
};

}  // namespace Kelvane
