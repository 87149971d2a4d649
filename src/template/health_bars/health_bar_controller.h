#pragma once
// Health bars over objects of the 3D world: the controller hands them out, places them at world points seen
// through the main camera, and shows the layer for the length of a level.

#include <glm/vec3.hpp>

#include "engine/scene/camera.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/health_bars/health_bar_view.h"

namespace Kelvane {

class Game;

class HealthBarController : public Zelmora::Core::ISystem, public IController {
public:
    static constexpr const char* kViewPath = "UI/HealthBarView/HealthBarView";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<HealthBarController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;

    int RequestBar(HealthBarKind aKind);
    void ReleaseBar(int aIndex);
    void SetPosition(int aBarIndex, glm::vec3 aPosition);
    void SetPositionWorld(int aBarIndex, glm::vec3 aPosition);
    void UpdateBar(int aBarIndex, float aValue, glm::vec3 aPosition);
    void UpdateBarWorld(int aBarIndex, float aValue, glm::vec3 aPosition);
    /// A point of the world as seen by the camera, in UI units from the centre of the screen.
    glm::vec3 ConvertToUICoordinates(glm::vec3 aPosition) const;

    HealthBarView* View() const { return _view.Get(); }

private:
    engine::Ref<HealthBarView> _view;
    engine::Ref<engine::Camera> _worldCamera;
};

}  // namespace Kelvane
