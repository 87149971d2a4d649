// The kill test: a game that earns and buys on one profile, killed with SIGKILL at a random moment, again and
// again (--kills). The game runs as a second process, `kill-child`, which plays (lifts and treats patients,
// collects cash, stands in the zones it can pay for) and tells the driver on its standard output what it
// does: every frame its game time, the income so far and the errors, and at every save of the store, just
// before the save, a digest of the whole store and whether the store then agrees with the game (the wallets'
// balances, each zone's bought mark and remaining price). After each kill the driver opens the profile as
// the game does and checks: it opens undamaged; it holds exactly the store of the last save or of the one
// before it (a kill in the middle of a save), so that nothing is kept that the game had not paid for, nor
// paid without what it bought; and the income it lacks was all earned in the last 5 seconds.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/wallet/player_keys.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

namespace fs = std::filesystem;
using playtest::Player;
using playtest::Playtest;

constexpr int kStartCash = 300;
/// The income a kill may take: what was earned in this many game seconds before it.
constexpr double kIncomeSeconds = 5;
/// A kill comes this long (wall time) after the game was started, at random.
constexpr double kEarliestKill = .02, kLatestKill = 7;
/// A game left unkilled (its driver gone) stops after this much wall time. It is wall time, as the game runs
/// many times faster than the clock: within the latest kill it may play half an hour of game time and more.
constexpr double kChildSeconds = 20 * kLatestKill;

uint64_t Digest(const std::map<std::string, engine::PrefsStore::Value>& entries) {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    for (const auto& [key, value] : entries) {
        mix(key.data(), key.size() + 1);
        const auto index = static_cast<unsigned char>(value.index());
        mix(&index, 1);
        if (const auto* i = std::get_if<int64_t>(&value)) mix(i, sizeof *i);
        if (const auto* d = std::get_if<double>(&value)) mix(d, sizeof *d);
        if (const auto* s = std::get_if<std::string>(&value)) mix(s->data(), s->size() + 1);
    }
    return h;
}

void Say(const std::string& line) {
    const std::string text = line + "\n";
    // One write per line, so that a kill never leaves half of one.
    if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) return;
}

// --- The game that is killed

/// Whether the store says what the game holds: a disk that holds this store holds what was paid and bought.
std::string Disagreement(engine::World& world) {
    const engine::PrefsStore& prefs = world.Prefs();
    const auto wallet = [&](const char* key, int balance) -> std::string {
        if (!prefs.HasKey(key) || prefs.GetInt(key) == balance) return "";
        return fmt::format("{} {} against {}", key, prefs.GetInt(key), balance);
    };
    if (std::string d = wallet(PlayerMoney::kSaveKey, PlayerMoney::Money()); !d.empty()) return d;
    if (std::string d = wallet(PlayerKeys::kSaveKey, PlayerKeys::Keys()); !d.empty()) return d;
    for (BuyableTriggerZone* zone : testing_support::AllInScenes<BuyableTriggerZone>(world, true)) {
        if (!zone->HasStarted()) continue;
        const std::string key = testing_support::ZoneSaveKey(*zone);
        if (key.empty()) continue;
        const bool stored = prefs.HasKey(key);
        const int left = prefs.GetInt(key, -1);
        const bool agrees = zone->IsBought() ? (stored ? left == 0 : zone->startCost <= 0)
                                             : (stored ? left == zone->CurrentCostWithStandartBalance()
                                                       : zone->CurrentCost() == zone->startCost);
        if (!agrees)
            return fmt::format("{}: stored {}, bought {}, left {} ({} standard)", key, stored ? left : -1,
                               zone->IsBought(), zone->CurrentCost(), zone->CurrentCostWithStandartBalance());
    }
    return "";
}

void Child(Playtest& play) {
    struct Ledger {
        bool loaded = false;
        int last = 0;
        int64_t earned = 0;
    };
    auto ledger = std::make_shared<Ledger>();
    PlayerMoney::onUpdateMoney().Subscribe([ledger] {
        const int now = PlayerMoney::Money();
        // The first change is the wallet loading its balance.
        if (ledger->loaded && now > ledger->last) ledger->earned += now - ledger->last;
        ledger->loaded = true;
        ledger->last = now;
    });
    engine::World& world = play.World();
    world.AddHook(engine::FramePhase::Save, nullptr, [&world, ledger] {
        if (!world.Prefs().SaveRequested()) return;
        const std::string disagreement = Disagreement(world);
        Say(fmt::format("S {:.4f} {:016x} {} {} {}", world.GetTime().time, Digest(world.Prefs().Entries()),
                        ledger->earned, disagreement.empty() ? 1 : 0, disagreement));
    });
    play.Watch([&world, ledger] {
        Say(fmt::format("T {:.4f} {} {}", world.GetTime().time, ledger->earned, engine::ErrorLog::Count()));
    });
    Player player(play);
    player.EnterPlay();
    const auto stop = std::chrono::steady_clock::now() + std::chrono::duration<double>(kChildSeconds);
    while (std::chrono::steady_clock::now() < stop && player.Doctor()) {
        if (player.FirstThings()) continue;
        if (BunkController* bunk = player.BunkToTreat()) {
            player.Treat(*bunk);
        } else if (BuyableTriggerZone* zone = player.AffordableZone()) {
            player.StandInZone(*zone, [] { return false; });
        } else if (CashController* pile = player.NearestPile()) {
            player.Collect(*pile);
        } else if (PatientController* patient = player.WaitingPatient()) {
            player.LiftPatient(*patient);
        } else {
            play.Frames(30);
        }
    }
    play.Check("the doctor stays in play until the kill", player.Doctor() != nullptr);
}

// --- The driver

struct Save {
    double time;
    uint64_t digest;
    int64_t earned;
    bool agrees;
    std::string why;
};
struct Tick {
    double time;
    int64_t earned;
    int errors;
};
struct Run {
    std::vector<Save> saves;
    std::vector<Tick> ticks;
    bool exitedEarly = false;
    /// The lines of its report: what it checked when it came to its end.
    std::vector<std::string> said;
    /// When it ended by itself: how, and the last it wrote on its standard error.
    std::string ending;
};

/// How a process that was waited for ended.
std::string Ending(int status) {
    if (WIFEXITED(status)) return fmt::format("it exited with status {}", WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const char* name = ::strsignal(WTERMSIG(status));
        return fmt::format("it was ended by signal {} ({})", WTERMSIG(status), name ? name : "?");
    }
    return fmt::format("it ended with status {:#x}", status);
}

/// The last lines of a file, joined by " | ".
std::string Tail(const std::string& path, size_t lines) {
    std::ifstream in(path);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) all.push_back(line);
    std::string text;
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
        text += (text.empty() ? "" : " | ") + all[i];
    return text;
}

void Parse(const std::string& line, Run& run) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "S") {
        Save s{};
        std::string digest;
        int agrees = 0;
        in >> s.time >> digest >> s.earned >> agrees;
        std::getline(in, s.why);
        s.digest = std::stoull(digest, nullptr, 16);
        s.agrees = agrees == 1;
        run.saves.push_back(s);
    } else if (kind == "T") {
        Tick t{};
        in >> t.time >> t.earned >> t.errors;
        run.ticks.push_back(t);
    } else if (!line.empty()) {
        run.said.push_back(line);
    }
}

/// Starts the game on the profile, kills it after that many seconds, and reads all it said. Its standard
/// error goes to that file.
Run KillAfter(const std::string& profile, const std::string& errors, uint64_t seed, double seconds) {
    Run run;
    int out[2];
    if (::pipe(out) != 0) return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string seedText = std::to_string(seed);
        ::execl("/proc/self/exe", "playtest", "kill-child", "--profile", profile.c_str(), "--seed",
                seedText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string pending;
    const auto readSome = [&](int timeoutMs) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return true;
        char buffer[65536];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        size_t at;
        while ((at = pending.find('\n')) != std::string::npos) {
            Parse(pending.substr(0, at), run);
            pending.erase(0, at + 1);
        }
        return true;
    };
    const auto start = std::chrono::steady_clock::now();
    const auto due = start + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < due) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        if (!readSome(static_cast<int>(std::max<int64_t>(1, left.count())))) {
            run.exitedEarly = true;
            break;
        }
    }
    int status = 0;
    bool ended = false;
    // A game that closed its output is given a moment to end by itself, so that its status says how.
    for (int wait = 0; run.exitedEarly && wait < 50 && !ended; ++wait) {
        ended = ::waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) ::usleep(100000);
    }
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    while (readSome(1000)) {
    }
    ::close(out[0]);
    if (run.exitedEarly) {
        run.ending = ended ? Ending(status) : "it closed its output but ran on";
        const std::string said = Tail(errors, 12);
        run.ending += said.empty() ? ", writing nothing on its standard error" : "; it wrote: " + said;
        if (!run.ticks.empty())
            run.ending += fmt::format("; its last frame at {:.2f} s", run.ticks.back().time);
        std::string report;
        for (const std::string& line : run.said) report += (report.empty() ? "" : " | ") + line;
        if (!report.empty()) run.ending += "; it reported: " + report;
    }
    return run;
}

struct Disk {
    bool opens = false;
    std::string message;
    uint64_t digest = 0;
};

Disk Look(const std::string& profile) {
    engine::PrefsStore prefs;
    const engine::PrefsStore::OpenReport report = prefs.Open(profile);
    Disk disk{report.ok, report.message, report.ok ? Digest(prefs.Entries()) : 0};
    prefs.Close();
    return disk;
}

void Kill(Playtest& play) {
    const std::string profile = (fs::path(play.ProfileFolder()) / "killed").string();
    const std::string errors = (fs::path(play.ProfileFolder()) / "killed-stderr.txt").string();
    fs::create_directories(profile);
    testing_support::WriteTutorialFinished(profile);
    {
        engine::PrefsStore prefs;
        prefs.Open(profile);
        prefs.SetInt(PlayerMoney::kSaveKey, kStartCash);
        prefs.Flush();
    }
    std::mt19937_64 random(play.Config().seed);
    std::uniform_real_distribution<double> when(kEarliestKill, kLatestKill);
    uint64_t before = Look(profile).digest;
    int killedStarting = 0, killedSaving = 0, saves = 0;
    double mostLost = 0;
    int64_t mostIncomeLost = 0, earnedAll = 0;
    std::string failure;
    const auto fail = [&](const std::string& why) {
        if (failure.empty()) failure = why;
    };
    for (int kill = 1; kill <= play.Config().kills; ++kill) {
        const Run run = KillAfter(profile, errors, play.Config().seed * 1000 + kill, when(random));
        if (run.exitedEarly) fail(fmt::format("kill {}: the game ended by itself: {}", kill, run.ending));
        const Disk disk = Look(profile);
        if (!disk.opens || !disk.message.empty())
            fail(fmt::format("kill {}: the profile does not open whole: {}", kill, disk.message));
        saves += static_cast<int>(run.saves.size());
        if (run.ticks.empty()) ++killedStarting;
        for (const Save& s : run.saves)
            if (!s.agrees)
                fail(fmt::format("kill {}: at {:.2f} s the store disagrees with the game:{}", kill, s.time,
                                 s.why));
        for (const Tick& t : run.ticks)
            if (t.errors > 0) fail(fmt::format("kill {}: an error at {:.2f} s", kill, t.time));
        // The disk holds the last save, the one before it, or what it held before this run saved anything.
        int held = -2;
        for (int i = static_cast<int>(run.saves.size()) - 1; i >= 0 && held == -2; --i)
            if (run.saves[static_cast<size_t>(i)].digest == disk.digest) held = i;
        if (held == -2 && disk.digest == before) held = -1;
        const int last = static_cast<int>(run.saves.size()) - 1;
        if (held < last - 1)
            fail(fmt::format("kill {}: the disk holds {} of {} saves", kill,
                             held == -2 ? "none" : std::to_string(held + 1), run.saves.size()));
        if (held == last - 1 && last >= 0) ++killedSaving;
        if (!run.ticks.empty() && held >= -1) {
            const Tick& end = run.ticks.back();
            const int64_t savedEarned = held >= 0 ? run.saves[static_cast<size_t>(held)].earned : 0;
            int64_t earnedEarlier = 0;
            for (const Tick& t : run.ticks)
                if (t.time <= end.time - kIncomeSeconds) earnedEarlier = t.earned;
            if (savedEarned < earnedEarlier)
                fail(fmt::format("kill {}: {} of income earned before the last 5 s is gone", kill,
                                 earnedEarlier - savedEarned));
            // How long ago the oldest income the disk lacks came in.
            for (const Tick& t : run.ticks)
                if (t.earned > savedEarned) {
                    mostLost = std::max(mostLost, end.time - t.time);
                    break;
                }
            mostIncomeLost = std::max(mostIncomeLost, end.earned - savedEarned);
            earnedAll += savedEarned;
        }
        before = disk.digest;
    }
    engine::PrefsStore prefs;
    prefs.Open(profile);
    int bought = 0;
    for (const auto& [key, value] : prefs.Entries())
        if (key.rfind("Room_", 0) == 0 && std::get_if<int64_t>(&value) && std::get<int64_t>(value) == 0)
            ++bought;
    play.Report("kills", std::to_string(play.Config().kills));
    play.Report("kills while starting", std::to_string(killedStarting));
    play.Report("kills in the frame of a save", std::to_string(killedSaving));
    play.Report("saves seen", std::to_string(saves));
    play.Report("income kept", std::to_string(earnedAll));
    play.Report("most income lost at a kill", std::to_string(mostIncomeLost));
    play.Report("oldest income lost at a kill, game s", fmt::format("{:.2f}", mostLost));
    play.Report("money at the end", std::to_string(prefs.GetInt(PlayerMoney::kSaveKey)));
    play.Report("rooms bought at the end", std::to_string(bought));
    play.Check("every kill leaves a whole, consistent profile", failure.empty(), failure);
    play.Check("the game earned and bought", earnedAll > 0 && saves > 0);
}

playtest::Register kill("kill", Kill);
playtest::Register child("kill-child", Child);

}  // namespace
