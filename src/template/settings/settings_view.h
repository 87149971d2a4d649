#pragma once
// The settings popup: switches for sound and vibration, a button to the rating popup, a close button and
// the version line.

#include <string>

#include "engine/core/event.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/popup_animation.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class ResizeScreenHandler;
class SettingsToggle;
class UIButtonTrigger;

class SettingsView : public UIElement {
public:
    engine::Event<> EventClose, EventRateUs;
    engine::Event<SettingsToggle&> EventToggleSounds, EventToggleVibro;
    // Set by the scene.
    engine::Ref<engine::widgets::Widget> top, popup;
    engine::Ref<engine::widgets::SpriteWidget> background;
    engine::Ref<engine::widgets::Label> lblVersion;
    engine::Ref<UIButtonTrigger> btnClose, btnRateUs;
    engine::Ref<SettingsToggle> toggleSounds, toggleVibro;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<SettingsView>& inject);

    SettingsView& Show();
    SettingsView& Hide();
    void SetVersion(const std::string& aValue);
    /// Lays the top bar at the top of the screen.
    void UpdateVisual();

private:
    void Awake() override;
    void AddHandlers();
    void RemoveHandlers();
    float Height();

    PopupAnimation _popup;
    bool _isHasHandlers = false;
    engine::SubscriptionId _closeId{}, _rateUsId{}, _soundsId{}, _vibroId{};
};

}  // namespace Kelvane
