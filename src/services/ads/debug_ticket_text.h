#pragma once
// Prints the bonus ticket count, for builds that show their debug texts.

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

class DebugTicketText : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Text> text;

private:
    void Update() override;
};
