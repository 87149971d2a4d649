#pragma once
// The template's minigame hints: each shows its hand and its line, and the first touch of the template's
// stick takes every hand away. The close button is passed on to whoever runs the minigame.

#include "engine/core/event.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "progression/minigames/minigame.h"
#include "template/core/menu.h"
#include "template/minigames/minigames_view.h"

namespace Kelvane {

class Game;

class MinigamesConroller : public Zelmora::Core::ISystem, public IController {
public:
    static constexpr const char* kViewPath = "UI/MinigamesView/MinigamesView";

    engine::Event<> onCloseButtonClick;

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<MinigamesConroller>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;
    void ShowPressAndHold() { ShowTutor(TutorialType::PressAndHold); }
    void ShowDragToMoveTutor() { ShowTutor(TutorialType::DragToMove); }
    void ShowTapTutor() { ShowTutor(TutorialType::Tap); }
    void HideTutorials();

    MinigamesView* View() const { return _view.Get(); }
    TutorialType LastType() const { return _lastType; }

private:
    void ShowTutor(TutorialType type);
    /// The hint's line again, in the language now chosen.
    void UpdateTexts();

    engine::Ref<MinigamesView> _view;
    TutorialType _lastType = TutorialType::None;
    engine::SubscriptionId _closeId{}, _languageId{};
};

}  // namespace Kelvane
