#pragma once
// The transition screen's controller: a level flow sets what runs once the screen is fully in, shows it, and
// hides it again when the level has loaded.

#include <functional>

#include "engine/core/event.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/core/screen_links.h"
#include "template/transition/transition_view.h"

namespace Kelvane {

class Game;

class TransitionController : public Zelmora::Core::ISystem, public IController, public ITransitionScreen {
public:
    static constexpr const char* kViewPath = "UI/TransitionView/TransitionView";
    using TransitionControllerDelegate = std::function<void()>;

    engine::Event<> EventShowComplete, EventHideComplete;

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<TransitionController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override { Show(0); }
    TransitionController& Show(float aDelay) override;
    void Hide() override;
    /// Covers the screen at once, with no event and no callback.
    void ShowImmediately();
    void ShowPreloader(bool aVisible);
    void ShowPreloaderImmediately(bool aVisible);
    /// Runs once, when the screen is next fully in (or out).
    TransitionController& OnShowComplete(TransitionControllerDelegate aCallback) override;
    TransitionController& OnHideComplete(TransitionControllerDelegate aCallback);

    TransitionView* View() const { return _view.Get(); }

private:
    void ShowPreloader(bool aVisible, bool aAnimate);

    engine::Ref<TransitionView> _view;
    TransitionControllerDelegate _finishShowingCallback, _finishHidingCallback;
};

}  // namespace Kelvane
