#pragma once
// A stand-alone drop button that fades in and out on its own.

#include "engine/scene/behaviour.h"

namespace engine {
class CanvasGroup;
}
class PlayerInventory;

class PlayerInventoryUI : public engine::Behaviour {
public:
    // Set by the scene.
    float hideShowDuration = 1;
    engine::Ref<engine::CanvasGroup> dropButton;

    void ShowDropUI();
    void HideDropUI();
    void OnDropClick();

private:
    void Start() override;
    void Update() override;

    engine::Ref<PlayerInventory> _playerInventory;
    bool _isActivated = false;
};
