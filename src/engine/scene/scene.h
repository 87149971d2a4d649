#pragma once
// Scenes are built by code that content registers by name, and load additively beside each other.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return _name; }
    Object* CreateRoot(std::string name);
    int RootCount() const { return static_cast<int>(_roots.size()); }
    Object* Root(int index) const { return _roots[static_cast<size_t>(index)].get(); }
    Object* FindRoot(std::string_view name) const;
    /// An object of this scene, active or not, by name, depth first.
    Object* Find(std::string_view name) const;
    /// Set once the scene's objects may wake.
    bool IsActivated() const { return _activated; }
    bool IsUnloading() const { return _unloading; }

private:
    friend class Object;
    friend class SceneManager;
    friend class World;
    std::string _name;
    std::vector<std::unique_ptr<Object>> _roots;
    bool _activated = true;
    bool _unloading = false;
};

/// A load or unload under way. Loading holds at 0.9 until activation is allowed.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world) : _world(world) {}
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    /// A scene made at once, empty and active (the first scene is made so).
    Scene& CreateScene(std::string name);
    /// A scene built at once and then woken whole, in hierarchy order.
    Scene& CreateScene(std::string name, const Builder& build);
    /// Builds the named scene over the next frames. Unknown names throw.
    std::shared_ptr<AsyncOperation> LoadAdditiveAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);

    Scene* Find(std::string_view name) const;
    Scene* Active() const { return _active; }
    void SetActive(Scene* scene) { _active = scene; }
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _scenes; }
    /// The first active object of that name in any loaded scene.
    Object* FindActiveObject(std::string_view name) const;

    /// Advances the operations; called once a frame by the World.
    void Step();
    /// Destroys every scene (app quit).
    void UnloadAllNow();

private:
    struct Pending {
        std::string name;
        bool unload;
        int stage = 0;
        Scene* scene = nullptr;
        std::shared_ptr<AsyncOperation> op;
    };
    World& _world;
    std::vector<std::pair<std::string, Builder>> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Pending> _pending;
    Scene* _active = nullptr;
};

}  // namespace engine
