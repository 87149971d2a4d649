/*
 * Creates the stick's view under the injected UI root when the system is added to the engine and
 * destroys it on removal. All other calls go straight to that view without testing it, so they are
 * valid only between those two moments. The setters return the controller so that calls can be
 * chained.
 */
#include "template/touch_stick/touch_stick_controller.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "template/core/object_factory.h"
#include "template/core/view_controller.h"

namespace Kelvane {

void TouchStickController::Describe(Zelmora::Inject::InjectMembers<TouchStickController>& inject) {
    inject.Field(&TouchStickController::uiRoot);
}

void TouchStickController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    // The root is tested after injection, which fills it in, and before the creation below
    // dereferences it.
    if (!uiRoot) throw std::runtime_error("No UI root to put the stick under: a host registers it first.");
    // Not a screen: it is neither anchored over the root nor hidden.
    _view = ObjectFactory::Create<TouchStickView>(kViewPath, &uiRoot->GetObject());
    // Failing here at once is what lets the other methods use the view untested.
    if (!_view) throw std::runtime_error(std::string("No view template at ") + kViewPath + ".");
}

void TouchStickController::RemovedFromEngine() {
    DestroyView(_view);
}

void TouchStickController::Show() {
    _view->Show();
}

void TouchStickController::Hide() {
    _view->Hide();
}

TouchStickController& TouchStickController::Reset() {
    _view->Reset();
    return *this;
}

TouchStickController& TouchStickController::SetEnable(bool aEnable) {
    _view->SetEnable(aEnable);
    return *this;
}

TouchStickController& TouchStickController::SetVisible(bool aVisible) {
    _view->SetVisible(aVisible);
    return *this;
}

TouchStickController& TouchStickController::OnTouch(std::function<void()> aCallback) {
    // The controller keeps no copy of the callback, so what a second one does to the first is up
    // to the view.
    _view->OnTouch(std::move(aCallback));
    return *this;
}

TouchStickController& TouchStickController::OnRelease(std::function<void()> aCallback) {
    _view->OnRelease(std::move(aCallback));
    return *this;
}

}  // namespace Kelvane
