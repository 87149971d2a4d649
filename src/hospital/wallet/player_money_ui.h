#pragma once
// A label that shows the money balance and follows every change.

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

class PlayerMoneyUI : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Text> text;

private:
    void Start() override;
    void OnDestroy() override;
    void Redraw();
};
