#pragma once
// The leaderboard popup's controller: after each level the player's stored place moves by a random step of
// the range, the list scrolls from the old place to the new one, and Next hands over to the next screen.

#include <functional>
#include <memory>
#include <vector>

#include "framework/core/systems.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/core/screen_links.h"
#include "template/leaderboard/leadboard_list.h"
#include "template/leaderboard/leadboard_view.h"

namespace Kelvane {

class Game;
class NameGenerator;

class LeadboardController : public Zelmora::Core::ISystem, public IController, public ILeadboardScreen {
public:
    static constexpr const char* kViewPath = "UI/LeadboardView/LeadboardView";
    static constexpr int kRivals = 1000;
    static constexpr const char* kPlayerName = "YOU";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<LeadboardController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    /// The next showing moves the place by a random step from aFrom to aTo (up is positive).
    LeadboardController& SetRange(int aFrom, int aTo) override;
    /// Runs once, after the popup has closed.
    LeadboardController& OnNext(std::function<void()> aCallback) override;
    void Show() override;
    void Hide() override;

    LeadboardView* View() const { return _view.Get(); }
    const std::vector<LeadboardList::Row>& Rivals() const { return _leadboardList; }

private:
    void AddHandlers();
    void RemoveHandlers();
    void NextHandler();
    void StartMove(int aFrom, int aTo);

    engine::Ref<LeadboardView> _view;
    bool _isHasHandlers = false;
    engine::SubscriptionId _nextId{};
    std::shared_ptr<NameGenerator> _gena;
    std::vector<LeadboardList::Row> _leadboardList;
    int _placeRange = 0;
    std::function<void()> _nextCallback;
};

}  // namespace Kelvane
