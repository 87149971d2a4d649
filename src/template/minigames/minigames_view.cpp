/*
 * Ties the hint view to the screen's resize events and hides its hands on request.
 */
#include "template/minigames/minigames_view.h"

#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"

namespace Kelvane {

void MinigamesView::Describe(Zelmora::Inject::InjectMembers<MinigamesView>& inject) {
    inject.Field(&MinigamesView::resizeScreenHandler);
}

void MinigamesView::Awake() {
    UIElement::Awake();
    // Must precede the subscription below, which uses the injected handler.
    Zelmora::Inject::ZelInject::Inject(*this);
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
}

void MinigamesView::CloseTutors() {
    // Either hand may be unset; hiding one twice is harmless.
    for (const auto& hint : {tutorialTapToPlay, tutorialDragToMove})
        if (hint) hint->SetActive(false);
}

}  // namespace Kelvane
