#pragma once
// The template interface's toast: a short text that rises, holds and fades, shown through its controller.

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/core/panel_links.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class Game;

class PopupNotifyView : public UIElement {
public:
    using PopupNotifyViewDelegate = std::function<void()>;

    /// Raised when the text has faded out.
    engine::Event<> EventComplete;
    // Set by the scene.
    engine::Ref<engine::widgets::Label> description;
    /// What rises and fades.
    engine::Ref<engine::widgets::Widget> container;

    /// Ignored while the text is still up.
    PopupNotifyView& Show();
    PopupNotifyView& SetDescription(const std::string& aValue);
    /// The text always runs its course.
    PopupNotifyView& Hide() { return *this; }
    bool IsAnimate() const { return _isAnimate; }

private:
    void Leave();

    bool _isAnimate = false;
    engine::Tween _tweenAlpha, _tweenPosition;
};

class PopupNotifyController : public Zelmora::Core::ISystem, public IController, public IPopupNotify {
public:
    static constexpr const char* kViewPath = "UI/PopupNotifyView/PopupNotifyView";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<PopupNotifyController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    /// Changes the text at once, also of a toast that is up.
    PopupNotifyController& SetDescription(const std::string& aValue) override;
    void Show() override;
    void Hide() override {}

    PopupNotifyView* View() const { return _view.Get(); }

private:
    engine::Ref<PopupNotifyView> _view;
    engine::SubscriptionId _completeId{};
};

}  // namespace Kelvane
