// What a frame of the real game costs: the rules alone, and the rules with drawing on the software
// rasteriser, at the start and in each view of a level at work.
//
// BEDSIDE_BENCH_WINDOW=WxH draws the views into a real window of that size (multisampled, as the game's is)
// in place of the offscreen surface; BEDSIDE_BENCH_SHOTS=DIR writes a picture of each view into DIR.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/presenter.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/room.h"
#include "content/scenes/treatment.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "hospital/player/camera_motion.h"
#include "support/prepared_profile.h"

namespace {

struct Surface {
    glm::ivec2 size{414, 896};
    bool window = false;
};

/// The offscreen 414 x 896 surface, or the window that BEDSIDE_BENCH_WINDOW asks for.
Surface ViewSurface() {
    Surface surface;
    if (const char* asked = std::getenv("BEDSIDE_BENCH_WINDOW")) {
        int w = 0, h = 0;
        if (std::sscanf(asked, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) surface = {{w, h}, true};
    }
    return surface;
}

std::unique_ptr<app::GameApp> StartGame(bool draw, const std::string& profile, Surface surface = {}) {
    auto game = std::make_unique<app::GameApp>();
    app::LaunchConfig config;
    config.options.profile = profile;
    config.options.width = surface.size.x;
    config.options.height = surface.size.y;
    config.options.seed = 1;
    config.headless = !surface.window;
    config.draw = draw;
    config.clock = std::make_unique<engine::ManualClock>();
    if (auto error = game->Start(std::move(config))) return nullptr;
    for (int i = 0; i < 90; ++i) game->Frame(1.0 / 60);  // past the loading screen, into the lobby
    return game;
}

/// Times each iteration's frame and reports the median and the 99th percentile in milliseconds, with what
/// the last frame drew.
class FrameTimes {
public:
    void Add(double seconds) { _ms.push_back(seconds * 1000); }
    void Report(benchmark::State& state, app::GameApp& game) {
        if (_ms.empty()) return;
        std::sort(_ms.begin(), _ms.end());
        auto at = [&](double q) {
            return _ms[std::min(_ms.size() - 1, static_cast<size_t>(q * _ms.size()))];
        };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        if (app::Presenter* presenter = game.GetPresenter()) {
            const engine::render::FrameStats stats = presenter->Stats();
            state.counters["triangles"] = stats.triangles;
            state.counters["draws"] = stats.drawCalls;
        }
    }

private:
    std::vector<double> _ms;
};

template <class F>
double Timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Frame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    char pattern[] = "/tmp/bedside-bench-XXXXXX";
    const std::string profile = mkdtemp(pattern);
    auto game = StartGame(draw, profile);
    if (!game) {
        state.SkipWithError("the game does not start");
        return;
    }
    FrameTimes times;
    for (auto _ : state) times.Add(Timed([&] { game->Frame(1.0 / 60); }));
    times.Report(state, *game);
    game.reset();
    std::filesystem::remove_all(profile);
}

BENCHMARK(Frame)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

/// Everything of the level bought and all its staff hired, as the running game names the keys.
const testing_support::Purchases& Everything() {
    static const testing_support::Purchases all = [] {
        char pattern[] = "/tmp/bedside-bench-XXXXXX";
        const std::string scratch = mkdtemp(pattern);
        testing_support::Purchases found;
        if (auto probe = StartGame(false, scratch)) found = testing_support::ReadPurchases(probe->World());
        std::filesystem::remove_all(scratch);
        return found;
    }();
    return all;
}

/// A profile with the whole level bought and staffed; it goes when the value does.
struct StaffedProfile {
    std::string path;
    StaffedProfile() {
        char pattern[] = "/tmp/bedside-bench-XXXXXX";
        path = mkdtemp(pattern);
        testing_support::WritePurchases(path, Everything(), 0);
        testing_support::WriteTutorialFinished(path);
    }
    ~StaffedProfile() { std::filesystem::remove_all(path); }
};

/// The rules of a level at work: everything bought, all the staff hired, patients coming, curing and paying.
/// The figure that counts is how many times faster than real time the game runs when it is not drawn.
void StaffedLevel(benchmark::State& state) {
    if (Everything().zoneKeys.empty()) {
        state.SkipWithError("the game does not start");
        return;
    }
    const StaffedProfile profile;
    state.counters["zones"] = static_cast<double>(Everything().zoneKeys.size());
    int hired = 0;
    for (const auto& [key, count] : Everything().hires) hired += count;
    state.counters["staff"] = hired;
    auto game = StartGame(false, profile.path);
    if (!game) {
        state.SkipWithError("the game does not start");
        return;
    }
    for (int i = 0; i < 60 * 60; ++i) game->Frame(1.0 / 60);  // a minute in: the staff at work
    for (auto _ : state) game->Frame(1.0 / 60);
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    game.reset();
}

BENCHMARK(StaffedLevel)->Unit(benchmark::kMillisecond);

engine::Object* FindObject(engine::World& world, std::string_view name) {
    for (const auto& scene : world.Scenes().Loaded())
        if (engine::Object* found = scene->Find(name)) return found;
    return nullptr;
}

/// The cash piles lying in the level, drawn alone or with their cell.
std::vector<glm::vec3> CashPiles(engine::World& world) {
    std::vector<glm::vec3> piles;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers = engine::MeshRenderer::All();
    for (const engine::MeshRenderer::RestingCell* cell : engine::MeshRenderer::RestingCells())
        renderers.insert(renderers.end(), cell->members.begin(), cell->members.end());
    for (const auto& ref : renderers) {
        const engine::MeshRenderer* r = ref.Get();
        if (!r) continue;
        // A pile's meshes hang under its root, which is on the cash layer.
        for (const engine::Object* o = &r->GetObject(); o; o = o->Parent())
            if (o->Layer() == content::kCashLayer) {
                piles.push_back(o->Position());
                break;
            }
    }
    return piles;
}

/// Where the most cash lies: the pile with the most others within a few units.
glm::vec3 BusiestCash(const std::vector<glm::vec3>& piles, int& near) {
    glm::vec3 best = content::kHallCentre;
    near = 0;
    for (const glm::vec3& p : piles) {
        int n = 0;
        for (const glm::vec3& q : piles) n += glm::distance(p, q) < 4 ? 1 : 0;
        if (n > near) {
            near = n;
            best = p;
        }
    }
    return best;
}

/// The meshes that cost the most triangles in about the view's rectangle of floor, by name (an open one,
/// whose back faces are drawn, says so), to stderr.
void PrintCensus(glm::vec3 target) {
    std::map<std::string, std::pair<int, size_t>> byName;
    for (const auto& ref : engine::MeshRenderer::All()) {
        const engine::MeshRenderer* r = ref.Get();
        if (!r || !r->mesh) continue;
        const glm::vec3 c = r->GetObject().TransformPoint(r->mesh->boundsCenter);
        // The camera looks along +X: the screen covers about 10 units across and 29 along the floor.
        const float reach = r->mesh->boundsRadius;
        if (std::abs(c.z - target.z) > 5.5f + reach || std::abs(c.x - target.x) > 14.5f + reach) continue;
        std::string name = r->GetObject().Name();
        if (const engine::Object* parent = r->GetObject().Parent())
            name.insert(0, "/").insert(0, parent->Name());
        if (!r->mesh->closed) name += " (open)";
        auto& [count, triangles] = byName[name];
        ++count;
        triangles += r->mesh->Triangles();
    }
    std::vector<std::pair<size_t, std::string>> list;
    list.reserve(byName.size());
    for (const auto& [name, entry] : byName)
        list.emplace_back(entry.second, fmt::format("{} x{}", name, entry.first));
    std::sort(list.rbegin(), list.rend());
    for (size_t i = 0; i < std::min<size_t>(30, list.size()); ++i)
        fmt::print(stderr, "{:8} {}\n", list[i].first, list[i].second);
}

/// Closes a house advert that shows, as a player who wants to play on does; true when one did.
bool CloseAdvert() {
    if (!engine::device::Device::Adverts().Showing()) return false;
    engine::device::Device::Adverts().CloseShowing();
    return true;
}

/// Leaves the lobby with a touch above the stick's rest, as the first touch of a session.
void EnterPlay(app::GameApp& game, glm::ivec2 screen) {
    const glm::vec2 at{static_cast<float>(screen.x) * .5f, static_cast<float>(screen.y) * .3f};
    game.World().GetInput().PointerDown(0, at);
    for (int i = 0; i < 2; ++i) game.Frame(1.0 / 60);
    game.World().GetInput().PointerUp(0, at);
    for (int i = 0; i < 2; ++i) game.Frame(1.0 / 60);
}

const char* const kViews[] = {"hall", "Trauma", "Infection", "Surgery", "cash"};

/// One view of level 0 at work: the hall, the middle of each room, or where the most cash lies, with the
/// whole level bought and staffed and a few minutes of work behind it.
void View(benchmark::State& state) {
    const std::string view = kViews[state.range(0)];
    state.SetLabel(view);
    if (Everything().zoneKeys.empty()) {
        state.SkipWithError("the game does not start");
        return;
    }
    const StaffedProfile profile;
    auto game = StartGame(true, profile.path, ViewSurface());
    if (!game) {
        state.SkipWithError("the game does not start");
        return;
    }
    engine::World& world = game->World();
    EnterPlay(*game, ViewSurface().size);
    for (int i = 0; i < 3 * 60 * 60; ++i) world.Frame(1.0 / 60);  // undrawn: the staff at work, cash lying
    CloseAdvert();

    glm::vec3 target = content::kHallCentre;
    if (view == "cash") {
        int near = 0;
        const std::vector<glm::vec3> piles = CashPiles(world);
        target = BusiestCash(piles, near);
        state.counters["piles"] = static_cast<double>(piles.size());
        state.counters["piles_near"] = near;
    } else if (view != "hall") {
        const engine::Object* room = FindObject(world, "Room " + view);
        if (!room) {
            state.SkipWithError("the room is missing");
            return;
        }
        target = room->TransformPoint({content::room::kDepth * .5f, 0, 0});
    }
    engine::Object* rig = FindObject(world, "CameraRig");
    auto* motion = rig ? rig->GetComponent<CameraMotion>() : nullptr;
    if (!motion) {
        state.SkipWithError("the camera rig is missing");
        return;
    }
    motion->ResetTarget();
    rig->SetPosition(target);
    for (int i = 0; i < 10; ++i) game->Frame(1.0 / 60);
    if (const char* dir = std::getenv("BEDSIDE_BENCH_SHOTS")) {
        std::filesystem::create_directories(dir);
        game->WritePicture(std::filesystem::path(dir) / fmt::format("view-{}.png", view));
    }

    if (std::getenv("BEDSIDE_BENCH_CENSUS")) PrintCensus(target);
    // The frame as GameApp::Frame runs it, its rules and its drawing timed apart.
    FrameTimes times;
    double rules = 0;
    app::Presenter& presenter = *game->GetPresenter();
    for (auto _ : state) {
        times.Add(Timed([&] {
            rules += Timed([&] { world.Frame(1.0 / 60); });
            presenter.Draw(world);
        }));
        // What is measured is the level in play, not an advert's card over it.
        if (CloseAdvert()) state.counters["adverts_closed"] += 1;
    }
    times.Report(state, *game);
    state.counters["rules_ms"] = 1000 * rules / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    game.reset();
}

BENCHMARK(View)->DenseRange(0, 4)->ArgName("view")->Unit(benchmark::kMillisecond);

}  // namespace
