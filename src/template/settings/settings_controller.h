#pragma once
// The settings popup's controller: the switches invert the stored sound and vibration settings and save at
// once; the rating button swaps this popup for the rating popup, which brings it back when it closes.

#include <functional>
#include <string>

#include "engine/core/asset.h"
#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "shell/save/save_box.h"
#include "template/core/menu.h"
#include "template/settings/settings_view.h"

namespace Kelvane {

class Game;

/// The build number shown after the version, loaded from "Kelvane/BuildVersion".
struct BuildVersion : engine::Asset {
    static constexpr const char* kPath = "Kelvane/BuildVersion";
    std::string value = "0";
};

class SettingsController : public Zelmora::Core::ISystem, public IController {
public:
    static constexpr const char* kViewPath = "UI/SettingsView/SettingsView";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<SettingsController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;
    /// Runs once, after the popup is closed with its close button.
    SettingsController& OnNext(std::function<void()> aCallback);

    /// "Ver 1.2.3 (build 45)", or "(build ?)" without a build number.
    static std::string VersionText();
    SettingsView* View() const { return _view.Get(); }

private:
    void AddHandlers();
    void RemoveHandlers();
    void OnClose();
    void OnToggle(bool SaveBox::*aField, SettingsToggle& aToggle);
    void OnRateUs();

    engine::Ref<SettingsView> _view;
    bool _isHasHandlers = false;
    SaveBox _saveBox;
    std::function<void()> _nextCallback;
    engine::SubscriptionId _closeId{}, _rateUsId{}, _soundsId{}, _vibroId{};
};

}  // namespace Kelvane
