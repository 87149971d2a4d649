#pragma once
// Tells when an object's mesh comes into the main camera's view and when it leaves it.

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace engine {

class OnVisibleEvents : public Behaviour {
public:
    Event<> onBecameVisible;
    Event<> onBecameInvisible;

    bool IsVisible() const { return _visible; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    bool _visible = false;
};

}  // namespace engine
