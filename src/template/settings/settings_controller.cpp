/*
 * Shows the saved sound and vibration switches and writes each change straight back. Show loads
 * the save box into a copy, OnToggle changes and saves that copy, and the view's switches follow
 * it. The popup can be left in two ways: closing runs the next step after a short delay, while
 * rating hides it and hands over to the rating popup, which later brings it back.
 */
#include "template/settings/settings_controller.h"

#include <fmt/format.h>

#include <memory>

#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/delayed/zel_delayed.h"
#include "framework/inject/zel_inject.h"
#include "services/ads/ad_callbacks.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/view_controller.h"
#include "template/rate_us/rate_us_controller.h"
#include "template/settings/settings_toggle.h"

namespace Kelvane {

namespace {
constexpr float kNextDelay = 0.25f;
}  // namespace

void SettingsController::Describe(Zelmora::Inject::InjectMembers<SettingsController>& inject) {
    inject.Field(&SettingsController::game);
}

void SettingsController::AddedToEngine() {
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<SettingsView>(*game, kViewPath);
}

void SettingsController::RemovedFromEngine() {
    DestroyView(_view);
}

std::string SettingsController::VersionText() {
    auto build = engine::World::Current().GetResources().Load<BuildVersion>(BuildVersion::kPath);
    // Without the build resource the version is still shown, with a question mark for the number.
    if (!build) return fmt::format("Ver {} (build ?)", BEDSIDE_VERSION);
    return fmt::format("Ver {} (build {})", BEDSIDE_VERSION, build->value);
}

void SettingsController::AddHandlers() {
    // The flag pairs this with RemoveHandlers: repeated calls to either do nothing, so Show and
    // Hide need not be balanced.
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    SettingsView& view = *_view;
    _closeId = view.EventClose.Subscribe(&view, [this] { OnClose(); });
    // Both switches share OnToggle and differ only in the save field they pass as a member
    // pointer.
    _soundsId = view.EventToggleSounds.Subscribe(
        &view, [this](SettingsToggle& toggle) { OnToggle(&SaveBox::enableSounds, toggle); });
    _vibroId = view.EventToggleVibro.Subscribe(
        &view, [this](SettingsToggle& toggle) { OnToggle(&SaveBox::enableVibro, toggle); });
    _rateUsId = view.EventRateUs.Subscribe(&view, [this] { OnRateUs(); });
}

void SettingsController::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    SettingsView& view = *_view;
    view.EventClose.Unsubscribe(_closeId);
    view.EventToggleSounds.Unsubscribe(_soundsId);
    view.EventToggleVibro.Unsubscribe(_vibroId);
    view.EventRateUs.Unsubscribe(_rateUsId);
}

void SettingsController::Show() {
    AddHandlers();
    // Loaded at each showing, because OnToggle writes the whole box back and should start from
    // what is saved now.
    _saveBox = SaveBoxLoader::Load();
    SettingsView& view = *_view;
    view.toggleSounds->SetValueNow(_saveBox.enableSounds);
    view.toggleVibro->SetValueNow(_saveBox.enableVibro);
    view.lblVersion->SetText(VersionText());
    view.Show();
}

void SettingsController::Hide() {
    RemoveHandlers();
    _view->Hide();
}

SettingsController& SettingsController::OnNext(std::function<void()> aCallback) {
    _nextCallback = std::move(aCallback);
    return *this;
}

void SettingsController::OnToggle(bool SaveBox::*aField, SettingsToggle& aToggle) {
    // The saved copy decides the new value, not the switch: with sounds on, a tap makes the field
    // false, and the switch is then set to match.
    _saveBox.*aField = !(_saveBox.*aField);
    aToggle.SetValue(_saveBox.*aField);
    SaveBoxLoader::Write(_saveBox);
}

void SettingsController::OnClose() {
    // Hide removes them as well; the second removal finds the flag cleared and returns.
    RemoveHandlers();
    Hide();
    // The view owns the delayed call, and the callback is used up by one closing.
    Zelmora::Core::ZelDelayed::Call(_view.Get(), kNextDelay, [this] { RunOnce(_nextCallback); });
}

void SettingsController::OnRateUs() {
    Hide();
    auto rateUs = FindController<RateUsController>();
    if (!rateUs) return;
    // The rating popup brings this one back once, whether it was rated or put off.
    auto pending = std::make_shared<bool>(true);
    // Both callbacks are copies that share one flag through the pointer, so the first to run
    // reopens the settings and the other does nothing. This matters because the rating controller
    // may hold on to the unused one: after a rating, the next step is still stored there, and a
    // later maybe later would run it.
    auto reopen = [pending] {
        if (!*pending) return;
        *pending = false;
        // Looked up when it is needed, so the callback does not depend on this controller still
        // being there.
        if (auto settings = FindController<SettingsController>()) settings->Show();
    };
    // Set before the popup is shown, replacing callbacks left from an earlier use.
    rateUs->OnNext(reopen).OnGetRating([reopen](int) { reopen(); });
    rateUs->Show();
}

}  // namespace Kelvane
