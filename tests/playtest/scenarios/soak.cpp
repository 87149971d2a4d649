// The soak: a whole game bought and staffed, played for a day of game time (--hours), the doctor going from
// hall to hall through the gates every few minutes, onward to the last and back to the first. Each time he
// arrives and the hall has settled, the run counts what is alive: objects, event listeners, tweens,
// routines, delayed calls, physics bodies, framework entities and the memory held. Cash piles lying on the
// floor may pile up, so they and their parts are left out of the counts. Every later count in a hall must
// stay within a small margin of what the first visits there held.

#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/zel_engine.h"
#include "framework/delayed/zel_delayed.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/zones/level_switcher.h"
#include "playtest/all_bought.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/spots.h"
#include "shell/level/level_manager.h"
#include "support/scene_query.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using testing_support::AllInScenes;

constexpr int kSoakCash = 1000000;
/// How long the doctor stays in a hall before the next gate.
constexpr double kStaySeconds = 5 * 60;
/// After arriving, the hall settles this long before it is counted: the staff are back at work.
constexpr double kSettleSeconds = 40;
/// A later count may exceed the first visits' highest by this fraction, plus the slack of each figure:
/// patients come and go, so a hall never holds quite the same.
constexpr double kMargin = .10;

struct Sample {
    double hour = 0;
    int level = 0;
    std::map<std::string, double> figures;
};

/// What a figure may vary by on top of the margin.
const std::map<std::string, double>& Slack() {
    static const std::map<std::string, double> slack = {
        {"objects", 200},     {"listeners", 50}, {"tweens", 20},   {"routines", 20},
        {"delayed_calls", 5}, {"bodies", 10},    {"entities", 20}, {"rss_mib", 16},
    };
    return slack;
}

double RssMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

Sample Count(Playtest& play, int level) {
    Sample s;
    s.level = level;
    s.hour = play.World().GetTime().time / 3600;
    // The lying piles and everything they are made of.
    int pileParts = 0;
    int piles = 0;
    for (CashController* pile : AllInScenes<CashController>(play.World())) {
        ++piles;
        pile->GetObject().ForEachInTree(
            [&](engine::Object& o) { pileParts += 1 + static_cast<int>(o.Components().size()); });
    }
    s.figures["objects"] = static_cast<double>(engine::RefRegistry::Current()->LiveCount()) - pileParts;
    s.figures["listeners"] = static_cast<double>(engine::ListenerRecords::Count());
    s.figures["tweens"] = play.World().Tweens().ActiveCount();
    s.figures["routines"] = static_cast<double>(play.World().Routines().Count());
    s.figures["delayed_calls"] = Zelmora::Core::ZelDelayed::Scenario().Count();
    s.figures["bodies"] = engine::Physics::BodyCount() - piles;
    s.figures["entities"] = static_cast<double>(Zelmora::Core::ZelEngine::Entities().size());
    s.figures["rss_mib"] = RssMiB();
    s.figures["piles"] = piles;
    return s;
}

/// The doctor's chores until the time is up: what is in the way, the patients' needs, the cash on the floor.
void Work(Playtest& play, Player& player, double until) {
    while (play.World().GetTime().time < until && player.Doctor()) {
        if (player.FirstThings()) continue;
        if (BunkController* bunk = player.BunkToTreat()) {
            player.Treat(*bunk);
            continue;
        }
        if (CashController* pile = player.NearestPile()) {
            player.Collect(*pile);
            continue;
        }
        play.Frames(30);
    }
}

void Soak(Playtest& play) {
    const int levels = playtest::PrepareAllBought(play, kSoakCash);
    Player player(play);
    if (!play.Check("in play on the prepared profile", player.EnterPlay()) || levels < 2) return;
    const double end = play.World().GetTime().time + play.Config().hours * 3600;
    int level = 0;
    int step = 1;
    int teleports = 0;
    std::vector<Sample> samples;
    while (play.World().GetTime().time < end) {
        const double stayEnd = play.World().GetTime().time + kStaySeconds;
        playtest::Settle(play, kSettleSeconds);
        samples.push_back(Count(play, level));
        Work(play, player, std::min(stayEnd, end));
        if (play.World().GetTime().time >= end) break;
        if (level + step < 0 || level + step >= levels) step = -step;
        LevelSwitcher* gate = playtest::GateTo(play, level + step);
        std::string why = gate ? "" : "there is no such gate";
        if (!play.Check(fmt::format("the gate from hall {} to hall {} takes him there", level, level + step),
                        gate && playtest::TakeGate(play, player, *gate, &why), why))
            return;
        level += step;
        ++teleports;
    }
    samples.push_back(Count(play, level));

    play.Report("game_hours", fmt::format("{:.2f}", play.World().GetTime().time / 3600));
    play.Report("teleports", std::to_string(teleports));
    play.Report("samples", std::to_string(samples.size()));
    // Per hall: the first visits are the baseline (the first loads fill the caches), the rest must stay near.
    for (const auto& [name, slack] : Slack()) {
        std::string grown;
        double first = 0, highest = 0, last = 0;
        for (int hall = 0; hall < levels; ++hall) {
            std::vector<const Sample*> here;
            for (const Sample& s : samples)
                if (s.level == hall) here.push_back(&s);
            if (here.empty()) continue;
            const size_t baseCount = std::min<size_t>(2, here.size());
            double base = 0;
            for (size_t i = 0; i < baseCount; ++i) base = std::max(base, here[i]->figures.at(name));
            for (size_t i = baseCount; i < here.size(); ++i) {
                const double v = here[i]->figures.at(name);
                if (v > base * (1 + kMargin) + slack && grown.empty())
                    grown = fmt::format("hall {}: {:.0f} at hour {:.2f}, against {:.0f}", hall, v,
                                        here[i]->hour, base);
            }
        }
        first = samples.front().figures.at(name);
        last = samples.back().figures.at(name);
        for (const Sample& s : samples) highest = std::max(highest, s.figures.at(name));
        play.Report(name, fmt::format("first {:.0f}, highest {:.0f}, last {:.0f}", first, highest, last));
        play.Check(name + " do not grow", grown.empty(), grown);
    }
    double piles = 0;
    for (const Sample& s : samples) piles = std::max(piles, s.figures.at("piles"));
    play.Report("piles lying, at most", fmt::format("{:.0f}", piles));
    if (std::getenv("SOAK_TRACE"))
        for (const Sample& s : samples) {
            std::string line = fmt::format("hour {:.2f} hall {}:", s.hour, s.level);
            for (const auto& [name, v] : s.figures) line += fmt::format(" {} {:.0f}", name, v);
            std::fprintf(stderr, "%s\n", line.c_str());
        }
}

playtest::Register soak("soak", Soak);

}  // namespace
