/*
 * Runs one showing of the leaderboard popup, from the saved place to the Next callback. The rivals
 * are drawn once in AddedToEngine, and an index in that vector is a place, the highest index being
 * rank #1. SetRange has to come before Show, which settles and saves the new place, gives the list
 * its row source and schedules StartMove. The end of the scroll brings up the Next button, whose
 * click goes through NextHandler to Hide and the stored callback.
 */
#include "template/leaderboard/leadboard_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/delayed/zel_delayed.h"
#include "framework/inject/zel_inject.h"
#include "framework/utils/zel_math.h"
#include "services/ads/ad_callbacks.h"
#include "shell/game/game.h"
#include "shell/level/level_manager.h"
#include "shell/save/save_box_loader.h"
#include "template/core/view_controller.h"
#include "template/leaderboard/leadboard_row.h"
#include "template/leaderboard/name_generator.h"

namespace Kelvane {

using Zelmora::Core::ZelDelayed;
using Zelmora::Utils::ZelRandom;

namespace {
constexpr float kMoveDelay = 0.25f;
constexpr float kNextDelay = 0.25f;
/// A place this near the top drops back first, so that a climb always has room to show.
constexpr int kTopMargin = 10;
constexpr int kDropMin = 100;
constexpr int kDropMax = 200;
}  // namespace

void LeadboardController::Describe(Zelmora::Inject::InjectMembers<LeadboardController>& inject) {
    inject.Field(&LeadboardController::game);
}

void LeadboardController::AddedToEngine() {
    // CreateScreenView needs the injected game, and the loop below needs the view for its flags,
    // so the order matters.
    Zelmora::Inject::ZelInject::Inject(*this);
    _view = CreateScreenView<LeadboardView>(*game, kViewPath);
    _gena = NameGeneratorLoader::GetLite();
    _leadboardList.assign(kRivals, {});
    for (int i = 0; i < kRivals; ++i) {
        LeadboardList::Row& row = _leadboardList[static_cast<size_t>(i)];
        row.flag = _view->GetRandomFlag();
        row.name = _gena->GetName();
        row.place = i;
    }
}

void LeadboardController::RemovedFromEngine() {
    // The list may still draw a frame before it goes; it must not ask for rows any more.
    if (LeadboardList* list = _view ? _view->list.Get() : nullptr) {
        // Without OnQuantity the list counts 0 rows, so its next UpdateScroll puts back those in
        // use and requests none through this controller.
        list->OnQuantity = nullptr;
        list->OnRequestData = nullptr;
    }
    DestroyView(_view);
}

LeadboardController& LeadboardController::SetRange(int aFrom, int aTo) {
    // The step is drawn here and kept: a Show without a new SetRange repeats it, and before the
    // first call it is 0.
    _placeRange = ZelRandom::Range(aFrom, aTo);
    return *this;
}

LeadboardController& LeadboardController::OnNext(std::function<void()> aCallback) {
    _nextCallback = std::move(aCallback);
    return *this;
}

void LeadboardController::AddHandlers() {
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    _nextId = _view->EventNext.Subscribe(_view.Get(), [this] { NextHandler(); });
}

void LeadboardController::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    _view->EventNext.Unsubscribe(_nextId);
}

void LeadboardController::Show() {
    AddHandlers();
    SaveBox box = SaveBoxLoader::Load();
    const int count = static_cast<int>(_leadboardList.size());
    const int last = std::max(count - 1, 0);
    // A place from an older profile may lie anywhere; the list shows only its own places.
    int from = std::clamp(box.leadboardPlace, 0, last);
    // With 1000 rivals this applies from place 990 on: a stored 995 and a drop of 150 give 845,
    // and a step of 12 then leads to 857, shown as #155 climbing to #143.
    if (from >= count - kTopMargin) from -= ZelRandom::Range(kDropMin, kDropMax);
    from = std::max(from, 0);
    const int to = std::clamp(from + _placeRange, 0, last);
    box.leadboardPlace = to;
    // Saved before the animation, so a game closed during the scroll still keeps the new place.
    SaveBoxLoader::Write(box);

    LeadboardList& list = *_view->list;
    list.OnQuantity = [this] { return static_cast<int>(_leadboardList.size()); };
    list.OnRequestData = [this, to](int index) {
        // The player displaces the rival at the new place, also when that row scrolls out and is
        // filled again.
        if (index == to) return LeadboardList::Row{kPlayerName, _view->GetLocationFlag(), to};
        return _leadboardList[static_cast<size_t>(index)];
    };
    ZelDelayed::Call(_view.Get(), kMoveDelay, [this, from, to] { StartMove(from, to); });
    _view->Show();
}

void LeadboardController::StartMove(int aFrom, int aTo) {
    LeadboardView& view = *_view;
    LeadboardList& list = *view.list;
    LeadboardRow& rider = *list.currentRow;
    rider.sprFlag->SetSpriteName(view.GetLocationFlag());
    rider.lblName->SetText(kPlayerName);
    rider.lblPlace->SetText(fmt::format("#{}", static_cast<int>(_leadboardList.size()) - aFrom));
    engine::Ref<LeadboardView> ref(&view);
    list.UpdateContent().ToPlace(aFrom, aTo).OnCompleteAnimation([ref] {
        if (auto* shown = ref.Get()) shown->ShowNextButton(true);
    });
}

void LeadboardController::Hide() {
    RemoveHandlers();
    _view->Hide();
}

void LeadboardController::NextHandler() {
    RemoveHandlers();
    _view->ShowNextButton(false);
    Hide();
    // By now the popup panel has faded and the backdrop has just begun to. Hide called on its own
    // runs no callback.
    ZelDelayed::Call(_view.Get(), kNextDelay, [this] { RunOnce(_nextCallback); });
}

}  // namespace Kelvane
