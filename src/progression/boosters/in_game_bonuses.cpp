/*
 * Owns the level's boosters and runs their schedule. Records are added first; Awake then indexes
 * them by name, ties them to their overlay buttons and loads their timing, and lookups find
 * nothing until that is done. Update walks the scheduled ones, offering each button after its
 * delay while an advert is ready and ending effects whose time is up. The calls by name act on the
 * same records, and some of them change the schedule.
 */
#include "progression/boosters/in_game_bonuses.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "shell/level/level_link_hub.h"
#include "shell/parameters/game_parameters_hub.h"
#include "ui/overlays/in_game_bonuses_overlay.h"
#include "ui/screens/tkgui.h"

namespace {
// A missing advert service counts as not ready.
bool AdvertReady() {
    Kelvane::AdRewarded* rewarded = Kelvane::AdWrapper::Rewarded();
    return rewarded && rewarded->IsReady();
}

InGameBonusesOverlay* Overlay() {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    InGameBonusesOverlay* overlay = nullptr;
    if (screens) screens->Get(overlay);
    return overlay;
}
}  // namespace

InGameBonus& InGameBonuses::Add(std::string name, bool activeOnStart, bool withAd) {
    // Each record has its own allocation, so the returned reference and the pointers in the
    // dictionary and schedule hold when the list grows. Add records before Awake, which is where
    // they are indexed.
    auto& record = *inGameBonuses.emplace_back(std::make_unique<InGameBonus>(std::move(name)));
    record.activeOnStart = activeOnStart;
    record.withAd = withAd;
    return record;
}

void InGameBonuses::Awake() {
    // Built when the module wakes rather than at its first frame, so that whatever asks at its own start
    // (the shop entry that shuts while the skates run) finds the records.
    GameParametersHub::onRemoteConfigUpdated().Subscribe(this, &InGameBonuses::ConfigureByConfigs);
    const double now = GetWorld().GetTime().time;
    InGameBonusesOverlay* overlay = Overlay();
    for (const std::unique_ptr<InGameBonus>& owned : inGameBonuses) {
        InGameBonus& record = *owned;
        // The first wait counts from here: waking at 40 with a delay of 60, the button may show
        // after 100.
        record.lastTimeShowed = now;
        if (!_inGameBonusDictionary.emplace(record.name, &record).second)
            throw std::logic_error("two boosters of the level are named \"" + record.name +
                                   "\"; give each its own name");
        if (record.activeOnStart) _activeBonuses.push_back(&record);
        // Without an overlay or a button of this name the record still works, just with nothing to
        // show.
        if (UniversalIGBonus* button = overlay ? overlay->GetUIBonus(record.name) : nullptr) {
            record.AttachUI(*button, this);
            // A button still out from the last level stays out while an advert is ready.
            if (button->IsActivated()) {
                // Set directly because the button is already out. It must precede Hide, which does
                // nothing while showed is false.
                record.showed = true;
                if (!AdvertReady()) record.Hide();
            }
        }
        record.debug = debug;
        record.LoadFromConfig();
    }
    _built = true;
}

void InGameBonuses::Update() {
    const double now = GetWorld().GetTime().time;
    // By index: a booster's events may change the schedule.
    for (size_t i = 0; i < _activeBonuses.size(); ++i) {
        // Refers to the record and not to the schedule's slot, so it stays valid if an event adds
        // a booster and the schedule reallocates.
        InGameBonus& record = *_activeBonuses[i];
        // Showing moves lastTimeShowed, so with a delay of 60 a button shown at 100 is left alone
        // until 160. After that, a lack of adverts hides it, and a ready one brings it back at
        // once.
        if (now > record.lastTimeShowed + record.delay) {
            if (AdvertReady())
                record.Show(record.withAd);
            else
                record.Hide();
        }
        // Effects are ended from the schedule, so a booster outside it is not ended here.
        if (record.isActivated && now > record.timeToDeactivate) record.Deactivate();
    }
}

void InGameBonuses::OnDestroy() {
    // The overlay's buttons can outlast the level, so the records must stop listening to them.
    for (const std::unique_ptr<InGameBonus>& record : inGameBonuses) record->Dispose();
    GameParametersHub::onRemoteConfigUpdated().Unsubscribe(this, &InGameBonuses::ConfigureByConfigs);
}

InGameBonus* InGameBonuses::GetBonus(const std::string& name) const {
    if (!_built) return nullptr;
    const auto it = _inGameBonusDictionary.find(name);
    return it == _inGameBonusDictionary.end() ? nullptr : it->second;
}

void InGameBonuses::ForceApplyBonus(const std::string& name) {
    // Counts as a free press whatever the button shows, and needs neither a button nor a place in
    // the schedule.
    if (InGameBonus* record = GetBonus(name)) record->OnPressed(false);
}

void InGameBonuses::ActivateBonus(const std::string& name) {
    InGameBonus* record = GetBonus(name);
    // A second entry for the same record would have it handled twice each frame.
    if (record && std::find(_activeBonuses.begin(), _activeBonuses.end(), record) == _activeBonuses.end())
        _activeBonuses.push_back(record);
}

void InGameBonuses::DeactivateBonus(const std::string& name) {
    // Ends the scheduling alone: a button that is out or an effect that runs stays as it is. An
    // unknown name gives null, which matches no entry.
    std::erase(_activeBonuses, GetBonus(name));
}

void InGameBonuses::ForceShowWithAd(const std::string& name) {
    // Skips the delay and the advert check, but restarts the wait; for a scheduled booster Update
    // takes over again once the delay has passed.
    if (InGameBonus* record = GetBonus(name)) record->Show(true);
}

void InGameBonuses::ForceShowWithoutAd(const std::string& name) {
    if (InGameBonus* record = GetBonus(name)) record->Show(false);
}

void InGameBonuses::ConfigureByConfigs() {
    for (const std::unique_ptr<InGameBonus>& record : inGameBonuses) record->LoadFromConfig();
}

// False also stands for no hub, no booster module, a module not yet awake and an unknown name, so
// callers can ask at any time.
bool InGameBonuses::IsRunning(const std::string& name) {
    LevelLinkHub* hub = LevelLinkHub::i();
    InGameBonuses* boosters = hub ? hub->GetModule<InGameBonuses>() : nullptr;
    const InGameBonus* record = boosters ? boosters->GetBonus(name) : nullptr;
    return record && record->isActivated;
}
