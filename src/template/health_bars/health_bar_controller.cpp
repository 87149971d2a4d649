/*
 * Stands between level code and the layer of bars: it creates the view when added to the engine,
 * destroys it when removed, and passes calls on by bar index. The World variants first convert a
 * 3D point; the plain ones take a point already in UI units. All calls that reach the view need
 * AddedToEngine to have run.
 */
#include "template/health_bars/health_bar_controller.h"

#include "engine/scene/world.h"
#include "framework/inject/zel_inject.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "template/core/view_controller.h"

namespace Kelvane {

void HealthBarController::Describe(Zelmora::Inject::InjectMembers<HealthBarController>& inject) {
    inject.Field(&HealthBarController::game);
}

void HealthBarController::AddedToEngine() {
    _worldCamera = engine::Camera::Main();
    // Injection comes first because the next line dereferences game.
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<HealthBarView>(*game, kViewPath);
}

void HealthBarController::RemovedFromEngine() {
    DestroyView(_view);
}

void HealthBarController::Show() {
    _view->Show();
}

void HealthBarController::Hide() {
    _view->Hide();
}

int HealthBarController::RequestBar(HealthBarKind aKind) {
    return _view->RequestBar(aKind);
}

void HealthBarController::ReleaseBar(int aIndex) {
    _view->ReleaseBar(aIndex);
}

void HealthBarController::SetPosition(int aBarIndex, glm::vec3 aPosition) {
    _view->SetPosition(aBarIndex, aPosition);
}

void HealthBarController::SetPositionWorld(int aBarIndex, glm::vec3 aPosition) {
    _view->SetPosition(aBarIndex, ConvertToUICoordinates(aPosition));
}

void HealthBarController::UpdateBar(int aBarIndex, float aValue, glm::vec3 aPosition) {
    _view->UpdateBar(aBarIndex, aValue, aPosition);
}

void HealthBarController::UpdateBarWorld(int aBarIndex, float aValue, glm::vec3 aPosition) {
    _view->UpdateBar(aBarIndex, aValue, ConvertToUICoordinates(aPosition));
}

glm::vec3 HealthBarController::ConvertToUICoordinates(glm::vec3 aPosition) const {
    // The result holds for the camera as it stands at this call, so a bar over a still object must
    // be placed again after the camera moves.
    return WorldToUiPoint(*_worldCamera, *game, aPosition);
}

}  // namespace Kelvane
