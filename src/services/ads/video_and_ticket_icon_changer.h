#pragma once
// The icon of an offer button: a video while the player holds no bonus ticket, a ticket while there is one.

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Object;
}

class VideoAndTicketIconChanger : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Object> videoIcon;
    engine::Ref<engine::Object> ticketIcon;

    void UpdateIconsState();

private:
    void Start() override;
    void OnDestroy() override;
};
