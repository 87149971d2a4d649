#pragma once
// The full-screen fade that covers every level load of the template interface, with an optional spinner.

#include <functional>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class PreloaderView;

class TransitionView : public UIElement {
public:
    using TransitionDelegate = std::function<void()>;

    engine::Event<> EventShowComplete, EventHideComplete;
    // Set by the scene; may be absent.
    engine::Ref<PreloaderView> preloader;

    /// Fades in after the delay; the event and then the one-shot callback follow when it is fully in.
    TransitionView& Show(float aDelay);
    /// Fades out from wherever it stands and then hides the view.
    TransitionView& Hide();
    /// Runs once, at the next completed fade in (or out).
    TransitionView& OnShowComplete(TransitionDelegate aCallback);
    TransitionView& OnHideComplete(TransitionDelegate aCallback);

private:
    void ShowFinished();
    void HideFinished();

    TransitionDelegate _showFinishCallback, _hideFinishCallback;
    engine::Tween _tweenAlpha;
};

}  // namespace Kelvane
