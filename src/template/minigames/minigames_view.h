#pragma once
// The template's minigame hints: a hand that shows how to play (tap, or drag to move), a line that says it
// in the player's language, and a close button that abandons the game.

#include "engine/core/event.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "framework/inject/inject_members.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;

class MinigamesView : public UIElement {
public:
    engine::Event<> onCloseButtonClick;
    // Set by the scene.
    /// Its click is wired to OnCloseButtonClick by the view's template.
    engine::Ref<engine::widgets::Button> btn_close;
    /// The hand hints' objects: the tapping hand and the dragging hand.
    engine::Ref<engine::Object> tutorialTapToPlay, tutorialDragToMove;
    engine::Ref<engine::widgets::Label> tapToPlayText, tapDragToMoveText;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<MinigamesView>& inject);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Both hands away.
    void CloseTutors();
    /// Wired to the close button.
    void OnCloseButtonClick() { onCloseButtonClick.Raise(); }
    /// The hints keep their places at any screen size.
    void UpdateVisual() {}

private:
    void Awake() override;
};

}  // namespace Kelvane
