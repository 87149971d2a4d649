/*
 * Gives callers one object to hold while the stick's state stays in the view: the inline getters
 * read _view at the moment of the call and cache nothing. They dereference _view, so a view must
 * be in place before any of them is used. The switching and callback methods return the
 * controller, which lets a caller chain them.
 */
#pragma once
// The menu scenario's handle on the floating stick: screens switch it on and off, fade it, reset it and hand
// it one-shot touch and release callbacks; the runner reads its direction every frame.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/widgets/ui_root.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/core/panel_links.h"
#include "template/touch_stick/touch_stick_view.h"

namespace Kelvane {

class TouchStickController : public Zelmora::Core::ISystem, public IController, public ITouchStick {
public:
    static constexpr const char* kViewPath = "UI/TouchStickView/TouchStickView";

    engine::Ref<engine::widgets::UiRoot> uiRoot;
    static void Describe(Zelmora::Inject::InjectMembers<TouchStickController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;

    glm::vec2 Direction() const { return _view->Direction(); }
    float Angle() const { return _view->Angle(); }
    // The knob's distance as a share of the radius: 50 units out of a radius of 100 gives 0.5.
    // After a release Direction() is zero at once, while this value runs down over the following
    // frames.
    float Force() const { return _view->Distance(); }
    bool IsTouched() const { return _view->IsTouched(); }
    glm::vec2 DragDelta() const { return _view->DragDelta(); }
    float StickOffset() const { return _view->StickOffset(); }
    void SetStickOffset(float aOffset) { _view->SetStickOffset(aOffset); }
    engine::widgets::UiRoot* UiRoot() const { return uiRoot.Get(); }
    void SetUiRoot(engine::widgets::UiRoot* root) { uiRoot = root; }

    TouchStickController& Reset();
    TouchStickController& SetEnable(bool aEnable) override;
    TouchStickController& SetVisible(bool aVisible) override;
    TouchStickController& OnTouch(std::function<void()> aCallback = nullptr) override;
    TouchStickController& OnRelease(std::function<void()> aCallback = nullptr);

    TouchStickView* View() const { return _view.Get(); }

private:
    engine::Ref<TouchStickView> _view;
};

}  // namespace Kelvane
