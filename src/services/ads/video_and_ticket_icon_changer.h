#pragma once
// The icon of an offer button: what a press will ask for, a ticket while the player holds one and a video
// otherwise.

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
    /// Right as it shows, so that no frame shows both icons.
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};
