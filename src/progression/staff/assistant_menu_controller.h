#pragma once
// The older canvas staff panel, a level module: the room's hire blocks, priced from the level's table, that
// fade in and out. The running game opens the staff screen instead; this panel serves the older layouts.

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine {
class CanvasGroup;
}
class AssistantsManager;
class DoctorBlockController;

class AssistantMenuController : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = .1f, kHideSeconds = .05f;

    // Set by the scene.
    std::vector<engine::Ref<DoctorBlockController>> _doctorBlocks;

    void ShowPanel(const std::string& roomName);
    void HidePanel();
    void OnAssistantBought(int id);
    /// Prices the blocks from the level's table and sets their states from the room's hires.
    void ConfigureByConfigs();
    void ClearShowAnimationCoroutine() { _showAnimationCoroutine = {}; }

    const std::string& ActiveRoom() const { return _activeRoom; }

private:
    void Start() override;
    void Fade(float alpha, float seconds, bool shown);

    std::string _activeRoom;
    engine::Ref<AssistantsManager> _activeAssistantsManager;
    engine::RoutineHandle _showAnimationCoroutine;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};
