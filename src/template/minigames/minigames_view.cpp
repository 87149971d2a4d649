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
    Zelmora::Inject::ZelInject::Inject(*this);
    resizeScreenHandler->OnResizeEvent(this, [this](glm::vec2, float) { UpdateVisual(); });
    if (btn_close) btn_close->onClick.Subscribe(this, &MinigamesView::OnCloseButtonClick);
}

void MinigamesView::CloseTutors() {
    for (const auto& hint : {tutorialTapToPlay, tutorialDragToMove})
        if (hint) hint->SetActive(false);
}

}  // namespace Kelvane
