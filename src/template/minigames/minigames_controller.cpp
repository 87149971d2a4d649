/*
 * Runs the minigame hints by joining a screen view to the touch stick and the language setting. A
 * hint is chosen by its type, which picks the label, the words and the hand; a touch on the stick
 * then puts the hands away. AddedToEngine has to come first, because the other methods use the
 * view it makes. The language subscription lasts from Show to Hide or removal.
 */
#include "template/minigames/minigames_controller.h"

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/parameters/game_parameters_hub.h"
#include "template/core/panel_links.h"
#include "template/core/view_controller.h"

namespace Kelvane {

namespace {
// The members are pointers into MinigamesView, so the table needs no view and is applied to the
// current one with .* when used.
struct Hint {
    engine::Ref<engine::widgets::Label> MinigamesView::*label;
    const char* term;
    engine::Ref<engine::Object> MinigamesView::*hand;
};
/// Each kind's line, its words and its hand.
Hint HintOf(TutorialType type) {
    // Press-and-hold and tap share a label and a hand and differ only in their words. The default
    // serves Tap, and would also catch None.
    switch (type) {
        case TutorialType::PressAndHold:
            return {&MinigamesView::tapToPlayText, "miniGames_pressAndHold",
                    &MinigamesView::tutorialTapToPlay};
        case TutorialType::DragToMove:
            return {&MinigamesView::tapDragToMoveText, "miniGames_dragToMove",
                    &MinigamesView::tutorialDragToMove};
        default:
            return {&MinigamesView::tapToPlayText, "miniGames_tap", &MinigamesView::tutorialTapToPlay};
    }
}
}  // namespace

void MinigamesConroller::Describe(Zelmora::Inject::InjectMembers<MinigamesConroller>& inject) {
    inject.Field(&MinigamesConroller::game);
}

void MinigamesConroller::AddedToEngine() {
    // Injection fills game, which the next line dereferences.
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<MinigamesView>(*game, kViewPath);
    _closeId = _view->onCloseButtonClick.Subscribe(_view.Get(), [this] { onCloseButtonClick.Raise(); });
}

void MinigamesConroller::RemovedFromEngine() {
    if (_view) _view->onCloseButtonClick.Unsubscribe(_closeId);
    GameParametersHub::onLanguageChanged().Unsubscribe(_languageId);
    DestroyView(_view);
}

void MinigamesConroller::Show() {
    _view->Show();
    // Dropping the earlier subscription first means that a second Show without a Hide does not
    // leave two.
    GameParametersHub::onLanguageChanged().Unsubscribe(_languageId);
    _languageId = GameParametersHub::onLanguageChanged().Subscribe(_view.Get(), [this] { UpdateTexts(); });
}

void MinigamesConroller::Hide() {
    _view->Hide();
    GameParametersHub::onLanguageChanged().Unsubscribe(_languageId);
    _languageId = {};
}

void MinigamesConroller::ShowTutor(TutorialType type) {
    // Kept after the hands are gone, so a language change can still rewrite the line.
    _lastType = type;
    if (auto stick = FindController<ITouchStick>()) {
        // Only values: the stick may touch after this screen is gone.
        const engine::Ref<MinigamesView> view = _view;
        stick->SetEnable(true).SetVisible(false).OnTouch([view] {
            if (view) view->CloseTutors();
        });
    }
    UpdateTexts();
    const Hint hint = HintOf(type);
    if (const engine::Ref<engine::Object>& hand = (*_view).*hint.hand) hand->SetActive(true);
}

void MinigamesConroller::HideTutorials() {
    _view->CloseTutors();
}

void MinigamesConroller::UpdateTexts() {
    // Without this check None would fall to the default case and write the tap line before any
    // hint was asked for.
    if (_lastType == TutorialType::None) return;
    const Hint hint = HintOf(_lastType);
    if (const engine::Ref<engine::widgets::Label>& label = (*_view).*hint.label)
        label->SetText(engine::Localization::Translate(hint.term));
}

}  // namespace Kelvane
