/*
 * Owns the scenes and their root objects, and loads or unloads scenes in stages. Requests queue in
 * _pending, and Step, called once a frame, advances only the first of them. A scene being built
 * has _activated off, and waking is a separate pass over its roots once the whole hierarchy
 * exists. Unloading marks the scene, lets the World destroy its objects, and removes the empty
 * scene on a later Step.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/scene/world.h"

namespace engine {

// Clearing here destroys the objects while the scene's other members still exist.
Scene::~Scene() {
    _roots.clear();
}

Object* Scene::CreateRoot(std::string name) {
    auto root = std::unique_ptr<Object>(new Object(this, nullptr, std::move(name)));
    Object* raw = root.get();
    _roots.push_back(std::move(root));
    // The root is already in _roots, so code that runs on waking can find it by name.
    raw->RefreshActivity();
    return raw;
}

Object* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : _roots)
        if (r->Name() == name) return r.get();
    return nullptr;
}

// Each root is tested before its descendants, and its whole tree before the next root.
Object* Scene::Find(std::string_view name) const {
    for (const auto& r : _roots) {
        if (r->Name() == name) return r.get();
        if (Object* found = r->FindDescendant(name)) return found;
    }
    return nullptr;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    // A repeated name replaces its builder, which keeps names unique in the list.
    for (auto& [n, b] : _builders)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    _builders.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    for (const auto& [n, b] : _builders)
        if (n == name) return true;
    return false;
}

Scene& SceneManager::CreateScene(std::string name) {
    // Scenes are held by pointer, so references to them survive growth of the vector.
    _scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *_scenes.back();
    if (!_active) _active = &scene;
    return scene;
}

Scene& SceneManager::CreateScene(std::string name, const Builder& build) {
    Scene& scene = CreateScene(std::move(name));
    scene._activated = false;
    build(scene);
    scene._activated = true;
    // Goes by index because waking an object may add roots and reallocate the vector; the added
    // ones are visited too.
    for (size_t i = 0; i < scene._roots.size(); ++i) scene._roots[i]->RefreshActivity();
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAdditiveAsync(const std::string& name) {
    // An unknown name fails here, in the caller, and not frames later in Step.
    if (!IsRegistered(name)) throw std::invalid_argument("no scene is named '" + name + "'");
    auto op = std::make_shared<AsyncOperation>();
    _pending.push_back({name, false, 0, nullptr, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The scene is looked up now, not when its turn comes. If there is none, the operation still
    // passes through both stages and completes.
    _pending.push_back({name, true, 0, Find(name), op});
    return op;
}

Scene* SceneManager::Find(std::string_view name) const {
    // A scene on its way out is skipped, so a newer one with the same name can be found.
    for (const auto& s : _scenes)
        if (s->Name() == name && !s->_unloading) return s.get();
    return nullptr;
}

Object* SceneManager::FindActiveObject(std::string_view name) const {
    std::function<Object*(Object&)> walk = [&](Object& o) -> Object* {
        // An inactive object rules out its whole subtree.
        if (!o.ActiveInHierarchy()) return nullptr;
        if (o.Name() == name) return &o;
        for (int i = 0; i < o.ChildCount(); ++i)
            if (Object* f = walk(*o.Child(i))) return f;
        return nullptr;
    };
    for (const auto& s : _scenes)
        for (int i = 0; i < s->RootCount(); ++i)
            if (Object* f = walk(*s->Root(i))) return f;
    return nullptr;
}

// A load takes at least two calls: the first builds and sets progress to 0.9, a later one wakes
// the scene and sets it to 1. While allowSceneActivation is false the load stays at the front and
// holds up everything queued behind it.
void SceneManager::Step() {
    // One operation at a time, in the order asked, like a single loading thread.
    if (_pending.empty()) return;
    Pending& p = _pending.front();
    if (!p.unload) {
        if (p.stage == 0) {
            // Build the scene with its objects held asleep.
            _scenes.push_back(std::make_unique<Scene>(p.name));
            p.scene = _scenes.back().get();
            p.scene->_activated = false;
            // Works on a copy, so a builder that registers further scenes cannot move the function
            // it is running in.
            Builder builder;
            for (auto& [n, b] : _builders)
                if (n == p.name) builder = b;
            GuardPath("scene " + p.name, [&] { builder(*p.scene); });
            p.op->progress = 0.9f;
            p.stage = 1;
            return;
        }
        if (!p.op->allowSceneActivation) return;
        p.scene->_activated = true;
        for (size_t i = 0; i < p.scene->_roots.size(); ++i) p.scene->_roots[i]->RefreshActivity();
        p.op->progress = 1;
        p.op->isDone = true;
        _pending.erase(_pending.begin());
        return;
    }
    if (p.stage == 0) {
        if (p.scene) {
            p.scene->_unloading = true;
            // The World empties its destroy queue later in the same frame, so the objects are gone
            // before the next Step removes the scene.
            for (auto& root : p.scene->_roots) _world.QueueDestroy(root.get());
        }
        p.op->progress = 0.5f;
        p.stage = 1;
        return;
    }
    if (p.scene) {
        Scene* gone = p.scene;
        const bool wasActive = _active == gone;
        std::erase_if(_scenes, [gone](const std::unique_ptr<Scene>& s) { return s.get() == gone; });
        // The oldest remaining scene takes over, or none if this was the last.
        if (wasActive) _active = _scenes.empty() ? nullptr : _scenes.front().get();
    }
    p.op->progress = 1;
    p.op->isDone = true;
    _pending.erase(_pending.begin());
}

void SceneManager::UnloadAllNow() {
    for (auto& s : _scenes) {
        s->_unloading = true;
        for (auto& root : s->_roots) _world.QueueDestroy(root.get());
    }
    // The callbacks run here, while the scenes holding the objects still exist.
    _world.ProcessDestroyQueue();
    _scenes.clear();
    _pending.clear();
    _active = nullptr;
}

}  // namespace engine
