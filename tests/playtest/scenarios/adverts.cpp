// The house adverts, played: a rewarded advert watched to its reward, one closed early, an interstitial,
// loads that fail and come back after the stated waits, and every report found in the events file in each
// service's own form. The scenario starts the adverts itself, as an offer of the game would.

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "playtest/probe.h"
#include "services/ads/ad_banner.h"
#include "services/ads/ad_interstitial.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "shell/parameters/game_parameters_hub.h"

namespace {

using engine::device::AdFormat;
using engine::device::Device;
using Kelvane::AdWrapper;

// The place names go into Show and come back in EventsInTheirForms, where the events file is
// searched for them, so both ends have to use the same constants.
constexpr const char* kPlace = "reward_ingame_playtest";
constexpr const char* kInterPlace = "reward_ingame_Interstitial";
constexpr double kFrame = 1.0 / 60;
// Two frames are about 0.033 s. RideOutFailedLoads looks at the request count once a frame, so a
// measured wait can't be finer than a frame.
constexpr double kTolerance = 2 * kFrame;

// Held by shared_ptr, and the callbacks capture it by value, so it outlives the offer even when
// the caller drops the result, as FailedLoads does.
struct Watch {
    std::vector<std::string> calls;
};

// Game time in seconds. Interstitial measures its gap with realtimeSinceStartup instead, so the
// two clocks must not be mixed in one difference.
double Now(playtest::Playtest& play) {
    return play.World().GetTime().time;
}

/// Offers a rewarded advert the way the game's offers do, and notes which callbacks ran.
std::shared_ptr<Watch> OfferRewarded() {
    auto watch = std::make_shared<Watch>();
    // Set before the show and cleared in the closed callback alone, so the flag later proves that
    // the close was reported.
    GameParametersHub::SetIsWatchingAd(true);
    AdWrapper::Rewarded()
        ->ClearCallbacks()
        .Show(kPlace)
        .OnOpened([] {})
        .OnSuccess([watch] { watch->calls.push_back("success"); })
        .OnFailure([watch] { watch->calls.push_back("failure"); })
        .OnClosed([watch] {
            watch->calls.push_back("closed");
            GameParametersHub::SetIsWatchingAd(false);
        });
    return watch;
}

// Keeps the order of the calls: success then closed gives "success,closed", and no calls give an
// empty string. Comparing the whole text therefore also catches a missing, repeated or swapped
// callback.
std::string Joined(const std::vector<std::string>& calls) {
    std::string text;
    for (const auto& call : calls) text += (text.empty() ? "" : ",") + call;
    return text;
}

// Rewarded adverts and interstitials both show under this one overlay name, so the answer says
// that a card is up but not of which format. Callers know it from what they have just started.
bool CardUp(playtest::Probe& probe) {
    return probe.IsShown("AdvertCardOverlay");
}

// Leaves the rewarded slot used up; CloseEarly then waits for the load that follows. The watch
// must stay empty until the collect tap, and only then hold both calls.
void WatchToTheReward(playtest::Playtest& play, playtest::Probe& probe) {
    play.Check("a rewarded advert gets ready",
               play.WaitFor([] { return AdWrapper::Rewarded()->IsReady(); }, 3));
    const std::shared_ptr<Watch> watch = OfferRewarded();
    play.Check("the card shows", play.WaitFor([&] { return CardUp(probe); }, 1));
    play.Check("while one shows, none is ready",
               !AdWrapper::Rewarded()->IsReady() && !AdWrapper::Interstitial()->IsReady());
    // Taken once the card has been seen, so the reported time covers the countdown and not the
    // wait for the card to appear.
    const double shown = Now(play);
    play.Frames(30);
    play.Shot("rewarded-counting");
    // Showing() is tested before its member is read, because it can be empty when no card is up.
    const bool rewarded =
        play.WaitFor([] { return Device::Adverts().Showing() && Device::Adverts().Showing()->rewarded; }, 7);
    play.Check("the card rewards after its countdown", rewarded);
    play.Report("reward_after_s", fmt::format("{:.2f}", Now(play) - shown));
    play.Check("nothing is granted before the close", watch->calls.empty(), Joined(watch->calls));
    play.Frames(20);
    play.Shot("rewarded-done");
    play.Tap(probe.CentreOf("ActionButton"));
    play.Check("collect closes the card", play.WaitFor([&] { return !CardUp(probe); }, 1));
    // The result is not checked here, since the comparison below decides. The wait ends at the
    // first callback, so success and closed both have to be recorded by the time that frame is
    // looked at.
    play.WaitFor([&] { return !watch->calls.empty(); }, 1);
    play.Check("the reward comes before the close", Joined(watch->calls) == "success,closed",
               Joined(watch->calls));
    play.Check("the ad-playing flag is cleared", !GameParametersHub::IsWatchingAd());
}

// Same offer as in WatchToTheReward but closed by the other button. An unfinished advert must
// report a failure and still a close, so that the game can clear its flag on either path.
void CloseEarly(playtest::Playtest& play, playtest::Probe& probe) {
    play.Check("the next rewarded advert loads",
               play.WaitFor([] { return AdWrapper::Rewarded()->IsReady(); }, 3));
    const std::shared_ptr<Watch> watch = OfferRewarded();
    play.Check("the second card shows", play.WaitFor([&] { return CardUp(probe); }, 1));
    // 120 frames are 2 s at kFrame. The expected "failure" depends on the countdown still running
    // at that moment, so a longer pause here could turn the case into a rewarded one.
    play.Frames(120);
    play.Tap(probe.CentreOf("CloseButton"));
    play.Check("the close button closes it early", play.WaitFor([&] { return !CardUp(probe); }, 1));
    play.WaitFor([&] { return !watch->calls.empty(); }, 1);
    play.Check("closing early rewards nothing", Joined(watch->calls) == "failure,closed",
               Joined(watch->calls));
}

void Interstitial(playtest::Playtest& play, playtest::Probe& probe) {
    play.Check("an interstitial gets ready",
               play.WaitFor([] { return AdWrapper::Interstitial()->IsReady(); }, 3));
    // One counter serves both shows: it must reach 1 after the tapped close and 2 after the failed
    // display. The callbacks share ownership, so a late close has somewhere to count.
    auto closed = std::make_shared<int>(0);
    AdWrapper::Interstitial()->ClearCallbacks().Show(kInterPlace).OnOpened([] {}).OnClosed([closed] {
        ++*closed;
    });
    play.Check("the interstitial card shows", play.WaitFor([&] { return CardUp(probe); }, 1));
    play.Frames(12);
    play.Shot("interstitial");
    play.Tap(probe.CentreOf("CloseButton"));
    play.Check("an interstitial closes at once", play.WaitFor([&] { return *closed == 1; }, 1));

    // The next one waits out the shortest gap between interstitials; then one that fails to display still
    // ends in a close.
    const double closedAt = play.World().GetTime().realtimeSinceStartup;
    // The limit is the configured gap plus 2, which leaves room for the load and for frame steps,
    // and follows along if the gap is changed.
    play.Check("the next interstitial waits out the gap",
               play.WaitFor([] { return AdWrapper::Interstitial()->IsReady(); },
                            AdWrapper::DelayBetweenInterstitials() + 2));
    play.Report("interstitial_gap_s",
                fmt::format("{:.2f}", play.World().GetTime().realtimeSinceStartup - closedAt));
    // Has to be set before the Show it is meant for. No button is tapped afterwards, so the second
    // close can only come from the failure itself.
    Device::House()->FailDisplays(AdFormat::Interstitial, 1);
    AdWrapper::Interstitial()->ClearCallbacks().Show(kInterPlace).OnClosed([closed] { ++*closed; });
    play.Check("a failed display still closes", play.WaitFor([&] { return *closed == 2; }, 1));
}

/// Makes `failures` loads of the format fail, starts a load with `request`, and measures each wait from a
/// failure to the next request.
std::vector<double> RideOutFailedLoads(playtest::Playtest& play, AdFormat format, int failures,
                                       const std::function<void()>& request) {
    // Shared with the handler, which nothing here unsubscribes: it may still run after this
    // function has returned, and then writes to its own share of the list. The world is held as a
    // plain pointer and has to outlive the handler.
    auto failedAt = std::make_shared<std::vector<double>>();
    engine::World* world = &play.World();
    Device::Adverts().Notifications(format).loadFailed.Subscribe(
        [failedAt, world](const std::string&, const engine::device::AdError&) {
            failedAt->push_back(world->GetTime().time);
        });
    Device::House()->FailLoads(format, failures);
    std::vector<double> requestedAt;
    // Read before request(), because that call may itself run frames, as the rewarded one does,
    // and the first load can be asked for inside it. Such a request is then noticed in the first
    // pass of the loop.
    int requests = Device::House()->Requests(format);
    request();
    // Bounds the loop in game time if the retries stop coming. Waits of 2, 4 and 8 s add up to 14
    // s, well inside the 40.
    const double giveUp = Now(play) + 40;
    // One request more than there are failures, since the wait after the last failure ends with
    // the request that follows it: 3 failures need 4 requests.
    while (static_cast<int>(requestedAt.size()) < failures + 1 && Now(play) < giveUp) {
        if (Device::House()->Requests(format) != requests) {
            requests = Device::House()->Requests(format);
            requestedAt.push_back(Now(play));
        }
        play.Frames(1);
    }
    std::vector<double> waits;
    // Failure i is paired with request i + 1. With failures at 10 and 13 s and requests at 9, 12
    // and 17 s, the waits are 2 and 4. The first request's time is never used, so noticing it late
    // does no harm. After giving up early the list is shorter.
    for (size_t i = 0; i < failedAt->size() && i + 1 < requestedAt.size(); ++i)
        waits.push_back(requestedAt[i + 1] - (*failedAt)[i]);
    return waits;
}

// For the report only, as in "2.00 4.00 8.00"; the checks compare the unrounded values.
std::string Listed(const std::vector<double>& waits) {
    std::string text;
    for (double w : waits) text += (text.empty() ? "" : " ") + fmt::format("{:.2f}", w);
    return text;
}

// Compares the sizes first, so the indexing stays in range and a retry that never came counts as a
// failure. For an expected 2 s, 2.03 passes and 2.04 does not.
bool WaitsAre(const std::vector<double>& waits, const std::vector<double>& expected) {
    if (waits.size() != expected.size()) return false;
    for (size_t i = 0; i < waits.size(); ++i)
        if (std::abs(waits[i] - expected[i]) > kTolerance) return false;
    return true;
}

void FailedLoads(playtest::Playtest& play, playtest::Probe& probe) {
    // Watching one asks for the next at once; that load and the two after it fail.
    play.WaitFor([] { return AdWrapper::Rewarded()->IsReady(); }, 3);
    // The advert offered here was loaded before the failures were set up, so it still shows; the
    // failures fall on the loads that come after it.
    const std::vector<double> rewarded = RideOutFailedLoads(play, AdFormat::Rewarded, 3, [&] {
        OfferRewarded();
        play.WaitFor([&] { return CardUp(probe); }, 1);
        play.Tap(probe.CentreOf("CloseButton"));
    });
    play.Report("rewarded_load_waits_s", Listed(rewarded));
    play.Check("failed rewarded loads wait 2, 4 and 8 s", WaitsAre(rewarded, {2, 4, 8}), Listed(rewarded));
    play.Check("a rewarded advert is ready again",
               play.WaitFor([] { return AdWrapper::Rewarded()->IsReady(); }, 2));

    // No card is involved: the banner is requested directly. Two failures make three requests and
    // so two waits.
    const std::vector<double> banner =
        RideOutFailedLoads(play, AdFormat::Banner, 2, [] { AdWrapper::Banner()->Request(); });
    play.Report("banner_load_waits_s", Listed(banner));
    play.Check("failed banner loads wait 2 and 4 s", WaitsAre(banner, {2, 4}), Listed(banner));
    play.Check("the banner comes back",
               play.WaitFor([&] { return probe.IsShown("AdvertBannerOverlay"); }, 2));
}

void BannerCoversNoControl(playtest::Playtest& play, playtest::Probe& probe) {
    play.Check("the banner shows", probe.IsShown("AdvertBannerOverlay"));
    glm::vec2 bannerMin, bannerMax;
    probe.ScreenRectOf("Strip", bannerMin, bannerMax);
    const glm::vec2 screen = play.ScreenSize();
    // Screen y grows upwards, so a strip at the bottom has its lower edge near 0. The middle may
    // be off by less than 2 units.
    play.Check("the banner sits at the bottom centre",
               bannerMin.y <= 1 && std::abs((bannerMin.x + bannerMax.x) / 2 - screen.x / 2) < 2);
    for (const char* control : {"DropButton", "QuestsButton"}) {
        glm::vec2 min, max;
        const bool found = probe.ScreenRectOf(control, min, max);
        // Two rectangles are apart as soon as one axis separates them. Touching edges count as
        // apart: a strip up to y = 50 leaves a control that starts at 50 free.
        const bool apart =
            max.y <= bannerMin.y || min.y >= bannerMax.y || max.x <= bannerMin.x || min.x >= bannerMax.x;
        play.Check(fmt::format("the banner leaves the {} free", control), found && apart);
    }
}

// A file that can't be opened gives no lines, and each expected form is then reported as not
// found.
std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A line of the events file that holds every fragment (its writer sorts the keys).
bool Logged(const std::vector<std::string>& lines, const std::vector<std::string>& fragments) {
    for (const std::string& line : lines) {
        // The fragments may stand in any order but must share one line; pieces spread over two
        // events don't count.
        bool all = true;
        for (const std::string& f : fragments) all = all && line.find(f) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// Has to run last, since the shows, closes and failures of the earlier steps are what put these
// lines in the file.
void EventsInTheirForms(playtest::Playtest& play) {
    const std::string file = (Device::Settings().folder / "events.jsonl").string();
    const std::vector<std::string> lines = Lines(file);
    play.Report("event_lines", std::to_string(lines.size()));
    // The doubled braces are fmt's escapes for single ones. The result is matched as one piece of
    // text, so its keys must stand in the writer's sorted order, networkName before place.
    const std::string show = fmt::format(R"({{"networkName":"house","place":"{}"}})", kPlace);
    struct Form {
        const char* what;
        std::vector<std::string> fragments;
    };
    const std::vector<Form> forms = {
        {"social start", {R"("service":"social")", R"("name":"start")"}},
        {"remote configuration arrives", {R"("name":"remote-config")", R"("service":"game-analytics")"}},
        {"game started, buffered", {R"("name":"GameStarted")", R"("service":"buffered")", R"("table":{})"}},
        {"game started, game analytics", {R"("event":"GameStarted")", R"("name":"design")"}},
        {"reward shown, named event",
         {R"("name":"AdRewardShow")", R"("parameters":)" + show, R"("service":"events")"}},
        {"reward shown, buffered",
         {R"("name":"AdRewardShow")", R"("service":"buffered")", R"("table":)" + show}},
        {"reward shown, game analytics",
         {fmt::format(R"("event":"AdRewardShow:place{}:networkNamehouse")", kPlace), R"("name":"design")"}},
        {"reward success", {R"("name":"AdRewardSuccess")", R"("service":"events")"}},
        {"reward collected", {R"("name":"AdRewardCollected")", R"("service":"buffered")"}},
        {"reward advert event",
         {R"("action":"reward-received")", R"("adType":"rewarded-video")", R"("name":"ad")"}},
        {"rewarded duration", {R"("action":"show")", R"("duration":)", R"("adType":"rewarded-video")"}},
        {"rewarded timer", {R"("name":"timer-stop")", fmt::format(R"("key":"{}")", kPlace)}},
        {"rewarded load error", {fmt::format(R"("event":"AdRewardError:code204:place{}")", kPlace)}},
        {"interstitial shown", {R"("name":"AdInterShow")", R"("service":"events")"}},
        {"interstitial closed",
         {fmt::format(R"("event":"AdInterSuccess:place{}:networkNamehouse")", kInterPlace)}},
        {"interstitial display error", {R"("event":"AdInterError:code-23:place)", R"(networkNamehouse")"}},
        {"interstitial failed show", {R"("action":"failed-show")", R"("adType":"interstitial")"}},
        {"banner load error", {R"("event":"AdBannerError:code204:placemain")"}},
        {"impression", {R"("name":"impression")", R"("network":"house")"}},
    };
    for (const Form& form : forms)
        play.Check(fmt::format("events file: {}", form.what), Logged(lines, form.fragments));
    // Sent before the dependency check had passed, the first report reached only two services.
    play.Check("events file: game started missed the named events",
               !Logged(lines, {R"("name":"GameStarted")", R"("service":"events")"}));
}

// The order matters: the banner is measured before its loads are made to fail, and each advert
// step relies on the load that follows the one before.
void Adverts(playtest::Playtest& play) {
    playtest::Probe probe(play);
    play.Check("lobby", play.WaitFor([&] { return probe.IsShown("LobbyOverlay"); }, 5));
    const glm::vec2 screen = play.ScreenSize();
    // Given as shares of the screen so that it holds at any size; 0.3 of the height lies in the
    // lower part, as y counts from the bottom.
    play.Tap({screen.x * 0.5f, screen.y * 0.3f});
    play.Check("HUD", play.WaitFor([&] { return probe.IsShown("InGameScreen"); }, 1));
    play.Frames(30);
    BannerCoversNoControl(play, probe);
    play.Shot("banner");

    WatchToTheReward(play, probe);
    CloseEarly(play, probe);
    Interstitial(play, probe);
    FailedLoads(play, probe);
    EventsInTheirForms(play);
}

// Constructing this object during static initialisation is what makes the scenario known by name;
// nothing else here calls Adverts.
playtest::Register adverts("adverts", Adverts);

}  // namespace
