#pragma once
// The rating popup's controller: a rating of one star or more closes the popup after the smiley has risen
// and reports the count; maybe later closes it and runs the next step once.

#include <functional>
#include <memory>

#include "framework/core/systems.h"
#include "framework/delayed/zel_delayed.h"
#include "framework/inject/inject_members.h"
#include "template/core/menu.h"
#include "template/rate_us/rate_us_view.h"

namespace Kelvane {

class Game;

class RateUsController : public Zelmora::Core::ISystem, public IController {
public:
    static constexpr const char* kViewPath = "UI/RateUsView/RateUsView";

    engine::Ref<Game> game;
    static void Describe(Zelmora::Inject::InjectMembers<RateUsController>& inject);

    void AddedToEngine() override;
    void RemovedFromEngine() override;
    void Show() override;
    void Hide() override;
    /// Runs once, after a closing by maybe later.
    RateUsController& OnNext(std::function<void()> callback);
    /// Runs with the number of stars after every rating.
    RateUsController& OnGetRating(std::function<void(int)> callback);

    RateUsView* View() const { return _view.Get(); }

private:
    void AddHandlers();
    void RemoveHandlers();
    void OnRate(int aStars);
    void OnMaybeLater();

    engine::Ref<RateUsView> _view;
    bool _isHasHandlers = false;
    engine::SubscriptionId _maybeLaterId{}, _rateId{};
    std::function<void()> _nextCallback;
    std::function<void(int)> _ratedCallback;
    std::shared_ptr<Zelmora::Core::DelayedCall> _maybeLaterCall;
};

}  // namespace Kelvane
