// What the game costs, for the record: the last level with everything bought and all the staff at work,
// with --piles cash piles lying in its busiest room. It checks only that the game runs and the piles lie;
// the figures are printed.
//
//   sim_ms_per_game_s   CPU time of the rules per second of game time, not drawn
//   frame_ms_p50/p99    a frame with its drawing, at the playtest's size (414 x 896) in the busiest room
//   triangles           what that view draws
//   start_ms            from the start of the process to the lobby, frames paced at 60 a second
//   switch_ms           the work of the frames of a teleport, from the gate to the next level in play
//   rss_mib             resident memory while drawing
//   minimised_cpu_pct   share of one core used by the window's loop while minimised

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>
#include <ctime>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/presenter.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/room.h"
#include "content/scenes/treatment.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/cash/cash_manager.h"
#include "hospital/config/game_level_config.h"
#include "hospital/player/camera_motion.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/zones/level_switcher.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/spots.h"
#include "shell/level/level_link_hub.h"
#include "shell/level/level_manager.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

using playtest::Player;
using playtest::Playtest;
using testing_support::AllInScenes;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kLevelIndexKey = "levelIndex";
/// Piles thrown at once from one spot, as a cure throws them.
constexpr int kPilesPerThrow = 5;
/// Piles thrown in one frame while they are laid down, and the most in the air at once: in play they pile up
/// over hours, and thousands in flight together would only time their own collisions.
constexpr int kThrownPerFrame = 250;
constexpr int kMostInFlight = 1000;

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// How long this process has run, from the kernel's record of its start.
double ProcessAgeSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which ends with the last ')'; the start time is field 22.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) startTicks = std::stoull(field);
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    uptime >> up;
    return up - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double RssMib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

std::string Ms(double seconds) {
    return fmt::format("{:.2f}", seconds * 1000);
}

int LevelCount(Playtest& play) {
    for (LevelManager* levels : AllInScenes<LevelManager>(play.World(), true)) return levels->TotalLevels();
    return 0;
}

CashManager* Cash() {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<CashManager>() : nullptr;
}

/// Piles on the floor (lying: frozen at rest), and all piles not yet collected.
std::pair<int, int> PileCounts() {
    int lying = 0, all = 0;
    if (CashManager* cash = Cash())
        for (const auto& ref : cash->SpawnedCash())
            if (const CashController* pile = ref.Get(); pile && !pile->IsCollected()) {
                ++all;
                lying += pile->Body().IsKinematic() ? 1 : 0;
            }
    return {lying, all};
}

/// Starts the game on the last level with everything in it bought and all its staff hired, and plays until
/// the staff are at work.
bool PrepareLastLevel(Playtest& play, Player& player, int level) {
    auto onLevel = [level](const std::string& profile) {
        testing_support::WriteTutorialFinished(profile);
        engine::PrefsStore prefs;
        prefs.Open(profile);
        prefs.SetInt(kLevelIndexKey, level);
        prefs.Flush();
    };
    play.LaunchPrepared(onLevel);
    if (!play.Check("the last level starts", player.EnterPlay())) return false;
    const testing_support::Purchases all = testing_support::ReadPurchases(play.World());
    play.Check("the last level sells rooms and staff", !all.zoneKeys.empty() && !all.hires.empty());
    play.LaunchPrepared([&](const std::string& profile) {
        onLevel(profile);
        testing_support::WritePurchases(profile, all, 0);
    });
    if (!play.Check("in play with everything bought", player.EnterPlay())) return false;
    playtest::Settle(play, 40);  // the staff lay patients on the bunks and begin on them
    int hired = 0;
    for (const auto& [key, count] : all.hires) hired += count;
    play.Report("rooms", std::to_string(all.rooms.size()));
    play.Report("staff", std::to_string(hired));
    return true;
}

struct Camera {
    engine::Object* rig = nullptr;
    bool Look(Playtest& play, glm::vec3 at) {
        if (!rig) return false;
        if (auto* motion = rig->GetComponent<CameraMotion>()) motion->ResetTarget();
        rig->SetPosition(at);
        play.Frames(10);
        return true;
    }
};

/// Of the hall and the rooms, the view that draws the most triangles, and the middle of that room (empty
/// name: the hall).
std::pair<std::string, glm::vec3> BusiestView(Playtest& play, Camera& camera) {
    app::Presenter& presenter = *play.App().GetPresenter();
    std::pair<std::string, glm::vec3> best{"", content::kHallCentre};
    size_t most = 0;
    std::vector<std::pair<std::string, glm::vec3>> views{{"", content::kHallCentre}};
    for (RoomLinkHub* hub : AllInScenes<RoomLinkHub>(play.World()))
        views.emplace_back(hub->RoomName(),
                           hub->GetObject().TransformPoint({content::room::kDepth * .5f, 0, 0}));
    for (const auto& view : views) {
        camera.Look(play, view.second);
        presenter.Draw(play.World());
        presenter.Draw(play.World());
        const size_t triangles = presenter.Stats().triangles;
        if (triangles > most) {
            most = triangles;
            best = view;
        }
    }
    return best;
}

/// Throws piles from the bunks of the room (from the hall's middle when it has none), a cure's worth at a
/// time from where its patient lies, and waits until they have come to rest; again for those the staff's
/// magnets took on the way, a few times. Returns the piles lying.
int LayPiles(Playtest& play, const std::string& room, glm::vec3 middle, int piles) {
    CashManager* cash = Cash();
    if (!cash) return 0;
    std::vector<glm::vec3> spots;
    for (BunkController* bunk : AllInScenes<BunkController>(play.World()))
        if (!room.empty() && bunk->RoomName() == room && bunk->IsBought())
            spots.push_back(bunk->GetObject().Position());
    if (spots.empty()) spots.push_back(middle);
    std::mt19937 random(static_cast<uint32_t>(play.Config().seed));
    std::uniform_real_distribution<float> jitter(-.15f, .15f);
    const GameLevelConfig& config = LevelConfig();
    size_t next = 0;
    int frames = 0;
    constexpr int kMostFrames = 60 * 60 * 10;  // ten game minutes
    for (int round = 0; round < 4; ++round) {
        int missing = piles - PileCounts().second;
        while (missing > 0 && ++frames < kMostFrames) {
            const auto [lyingNow, allNow] = PileCounts();
            if (allNow - lyingNow > kMostInFlight) {
                play.Frames(1);
                continue;
            }
            for (int thrown = 0; thrown < kThrownPerFrame && missing > 0; thrown += kPilesPerThrow) {
                const glm::vec3 at =
                    spots[next++ % spots.size()] + glm::vec3(jitter(random), .6f, jitter(random));
                const int count = std::min(kPilesPerThrow, missing);
                cash->SpawnCash(count, content::kCashPile, at, at - glm::vec3(0, .3f, 0),
                                config.cashSpawnerOffset, config.cashSpawnerExplosionPower);
                missing -= count;
            }
            play.Frames(1);
        }
        play.WaitFor([] { return PileCounts().first == PileCounts().second; }, 10);
    }
    return PileCounts().first;
}

void Bench(Playtest& play) {
    // The start: this process began with the launch of a new game; its frames are paced as the window's.
    app::Presenter* presenter = play.App().GetPresenter();
    if (!play.Check("a drawing surface", presenter != nullptr)) return;
    double start = ProcessAgeSeconds();
    for (int frame = 0; frame < 600 && !playtest::Shown(play, "LobbyOverlay"); ++frame) {
        const double at = WallSeconds();
        play.Frames(1);
        presenter->Draw(play.World());
        start += std::max(kFrame, WallSeconds() - at);
    }
    play.Check("the lobby comes up", playtest::Shown(play, "LobbyOverlay"));
    play.Report("start_ms", Ms(start));

    Player player(play);
    const int levels = LevelCount(play);
    play.Report("level", std::to_string(levels - 1));
    if (!play.Check("the levels are there", levels > 0) || !PrepareLastLevel(play, player, levels - 1))
        return;
    presenter = play.App().GetPresenter();
    Camera camera;
    for (const auto& scene : play.World().Scenes().Loaded())
        if (!camera.rig) camera.rig = scene->Find("CameraRig");
    if (!play.Check("the camera rig", camera.rig != nullptr)) return;
    const auto [room, middle] = BusiestView(play, camera);
    play.Report("view", room.empty() ? "hall" : room);

    const int lying = LayPiles(play, room, middle, play.Config().piles);
    play.Report("piles", std::to_string(lying));
    play.Report("pile_cells_drawn", std::to_string(engine::MeshRenderer::RestingCells().size()));
    play.Check("the piles lie", lying >= play.Config().piles * 9 / 10,
               fmt::format("{} of {}", lying, play.Config().piles));

    // The rules alone.
    constexpr int kSimFrames = 60 * 20;
    const double cpu = CpuSeconds();
    play.Frames(kSimFrames);
    play.Report("sim_ms_per_game_s", Ms((CpuSeconds() - cpu) / (kSimFrames * kFrame)));

    // Drawn, in the busiest view.
    camera.Look(play, middle);
    std::vector<double> ms;
    for (int i = 0; i < 600; ++i) {
        const double at = WallSeconds();
        play.Frames(1);
        presenter->Draw(play.World());
        ms.push_back(WallSeconds() - at);
    }
    std::sort(ms.begin(), ms.end());
    play.Report("frame_ms_p50", Ms(ms[ms.size() / 2]));
    play.Report("frame_ms_p99", Ms(ms[ms.size() * 99 / 100]));
    play.Report("triangles", std::to_string(presenter->Stats().triangles));
    play.Report("rss_mib", fmt::format("{:.0f}", RssMib()));
    play.Report("piles_after", std::to_string(PileCounts().first));

    // A teleport: the doctor is put on a gate to another level, and its frames are timed until he plays
    // there.
    LevelSwitcher* gate = nullptr;
    for (LevelSwitcher* s : AllInScenes<LevelSwitcher>(play.World()))
        if (!gate) gate = s;
    if (play.Check("a teleport in the level", gate != nullptr && player.Doctor())) {
        const std::string before = LevelLinkHub::i()->GetObject().GetScene()->Name();
        player.Doctor()->SetPosition(gate->GetObject().Position());
        double work = 0;
        const auto arrived = [&] {
            LevelLinkHub* hub = LevelLinkHub::i();
            return !LevelSwitcher::IsSwitching() && hub && hub->GetObject().GetScene()->Name() != before &&
                   player.Doctor();
        };
        for (int frame = 0; frame < 60 * 30 && !arrived(); ++frame) {
            const double at = WallSeconds();
            play.Frames(1);
            work += WallSeconds() - at;
        }
        play.Check("the teleport leads to another level", arrived());
        play.Report("switch_ms", Ms(work));
    }

    // Minimised: the window's own loop, timed from beside it over its middle seconds (it saves and tears
    // the level down when it ends).
    presenter->Minimize();
    double share = 0;
    std::thread watch([&share] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double cpuAt = CpuSeconds(), wallAt = WallSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        share = (CpuSeconds() - cpuAt) / (WallSeconds() - wallAt);
    });
    play.App().Run(3);
    watch.join();
    play.Report("minimised_cpu_pct", fmt::format("{:.2f}", 100 * share));
}

playtest::Register bench("bench", Bench, true);

}  // namespace
