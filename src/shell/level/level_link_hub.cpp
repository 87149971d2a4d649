/*
 * Builds the level's lookup tables from the lists set by the scene, then publishes the hub for i()
 * to return.
 */
#include "shell/level/level_link_hub.h"

#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace {
constexpr int kTargetFrameRate = 60;

struct Current {
    engine::Ref<LevelLinkHub> hub;
};
}  // namespace

LevelLinkHub* LevelLinkHub::i() {
    return engine::RunState<Current>().hub.Get();
}

void LevelLinkHub::Awake() {
    for (const auto& module : modules) {
        engine::Behaviour* b = module.Get();
        if (!b) continue;
        // The dynamic type is the key, so GetModule finds a module by its own class and not by a
        // base class.
        const std::type_index type(typeid(*b));
        if (!_modulesDictionary.emplace(type, module).second)
            throw std::runtime_error("the level lists two modules of type " + engine::TypeName(type));
    }
    for (const auto& asset : parameters) {
        if (!asset) continue;
        const engine::Asset& held = *asset;
        const std::type_index type(typeid(held));
        if (!_parametersDictionary.emplace(type, asset).second)
            throw std::runtime_error("the level lists two tuning assets of type " + engine::TypeName(type));
    }
    for (const auto& candidate : multitons) {
        engine::Behaviour* b = candidate.Get();
        auto* multiton = dynamic_cast<IMultiton*>(b);
        // A cast from null yields null, so this skips empty entries as well as behaviours that are
        // not multitons.
        if (!multiton) continue;
        MultitonTable& table = _multitonsDictionary[std::type_index(typeid(*b))];
        const std::string key = multiton->GetMultitoneKey();
        for (const auto& [k, v] : table)
            if (k == key) throw std::runtime_error("the level lists two multitons with the key " + key);
        table.emplace_back(key, candidate);
    }
    // Published last: if a duplicate above throws, i() keeps returning the previous hub and never
    // a half-filled one.
    engine::RunState<Current>().hub = this;
    engine::World::Current().SetTargetFrameRate(kTargetFrameRate);
}
