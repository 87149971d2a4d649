// Steps of a floor strewn with frozen cash piles, and a navigation bake of a 60 x 40 level.

#include <benchmark/benchmark.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr int kCashLayer = 9;

// The size goes to the collider alone, so a scale set on the returned object comes on top of it.
// Without a RigidBody the box is fixed scenery.
Object* Box(Object* parent, glm::vec3 at, glm::vec3 size) {
    Object* o = parent->CreateChild("Box");
    o->SetPosition(at);
    o->AddComponent<BoxCollider>().size = size;
    return o;
}

void FrozenPiles(benchmark::State& state) {
    World world;
    Scene& scene = world.Scenes().CreateScene("Bench");
    Object* root = scene.CreateRoot("Level");
    Box(root, {0, -0.5f, 0}, {200, 1, 200});
    // The piles share one layer that ignores itself, so they are not tested against one another,
    // however many there are.
    Physics::IgnoreLayerCollision(kCashLayer, kCashLayer);
    std::vector<RigidBody*> piles;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        Object* o = root->CreateChild("Pile");
        o->SetLayer(kCashLayer);
        // Piles fill rows of 100, half a unit apart: i = 250 is column 50 of row 2, so x = 0 and z
        // = -11. The height .05 is half the box, which puts its underside on the floor's top at y
        // = 0.
        o->SetPosition(
            {static_cast<float>(i % 100) * 0.5f - 25, 0.05f, static_cast<float>(i / 100) * 0.5f - 12});
        auto& box = o->AddComponent<BoxCollider>();
        box.size = {0.32f, 0.1f, 0.16f};
        box.friction = 0.05f;
        auto& rb = o->AddComponent<RigidBody>();
        rb.mass = 0.5f;
        rb.drag = 0.9959f;
        rb.deactivationTime = 0.5f;
        rb.continuous = true;
        rb.freezeRotation = true;
        piles.push_back(&rb);
    }
    world.Frame(0.02);
    // The bodies are dynamic for one frame, outside the timed loop, and kinematic in each measured
    // step.
    for (RigidBody* rb : piles) rb->SetKinematic(true);
    for (auto _ : state) world.Frame(0.02);
    state.counters["bodies"] = Physics::BodyCount();
}
BENCHMARK(FrozenPiles)->Arg(5000)->Unit(benchmark::kMicrosecond);

void Bake60x40(benchmark::State& state) {
    World world;
    Scene& scene = world.Scenes().CreateScene("Bench");
    Object* root = scene.CreateRoot("Level");
    Box(root, {0, -0.5f, 0}, {60, 1, 40});
    // Rooms of 10 x 10 with doorways, and furniture in each.
    for (int x = -30; x <= 30; x += 10)
        Box(root, {static_cast<float>(x), 1, 0}, {0.2f, 2, 40})->SetLocalScale({1, 1, 0.9f});
    for (int z = -20; z <= 20; z += 10)
        Box(root, {0, 1, static_cast<float>(z)}, {60, 2, 0.2f})->SetLocalScale({0.95f, 1, 1});
    // Six values of x and four of z give 24 rooms, so 48 pieces of furniture.
    for (int x = -25; x < 30; x += 10)
        for (int z = -15; z < 20; z += 10) {
            Box(root, {static_cast<float>(x) - 2, 0.3f, static_cast<float>(z) - 2}, {1.2f, 0.6f, 2.1f});
            Box(root, {static_cast<float>(x) + 2, 0.45f, static_cast<float>(z) + 1}, {2, 0.9f, 0.8f});
        }
    int polygons = 0;
    // The level is built once and baked anew in each iteration; the count reported is that of the
    // last bake.
    for (auto _ : state) polygons = NavMesh::Bake(*root).polygons;
    state.counters["polygons"] = polygons;
}
BENCHMARK(Bake60x40)->Unit(benchmark::kMillisecond);

}  // namespace
