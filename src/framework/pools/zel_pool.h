#pragma once
// Named object pools. A preset lists object templates with their pool sizes; a loader (a scene behaviour or
// an engine system) makes the pools a few templates a frame with progress events; ZelPool hands out
// deactivated instances by template name and takes them back. Every instance carries a ZelPoolable that
// knows its pool and raises events when it is taken and returned.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "framework/core/systems.h"

namespace Zelmora::Pools {

class ZelPoolContainer;

/// A tuning asset.
struct ZelPoolPreset {
    struct Item {
        /// The template and its name, which becomes the pool's name.
        std::string name;
        engine::Template prefab;
        int initialSize = 0;
        /// The pool may make new instances when it is empty,
        bool isGrow = false;
        /// up to maxCapacity instances in all when growth is limited.
        bool isLimitCapacity = false;
        int maxCapacity = 0;
        /// An editor's display state.
        bool isOpened = false;
    };
    std::vector<Item> items;
};

/// On every pooled instance.
class ZelPoolable : public engine::Behaviour {
public:
    engine::Event<> EventExtractedFromPool;
    engine::Event<> EventPlacedToPool;
    /// Never raised: EventPlacedToPool is the one that tells a return.
    engine::Event<> EventReturnedToPool;

    /// Its pool; empty once the pool is gone.
    std::shared_ptr<ZelPoolContainer> Pool() const { return _pool.lock(); }
    void SetPool(const std::shared_ptr<ZelPoolContainer>& pool) { _pool = pool; }

    /// Back into its pool; an instance with no pool is warned about and left as it is.
    ZelPoolable& ReturnToPool();
    /// One-shot callbacks of the next extraction and the next return.
    ZelPoolable& OnExtracted(std::function<void()> callback);
    ZelPoolable& OnReturned(std::function<void()> callback);

private:
    friend class ZelPoolContainer;
    void Extracted();
    void Returned();
    void OnDestroy() override { _pool.reset(); }

    std::function<void()> _extractedCallback;
    std::function<void()> _returnedCallback;
    std::weak_ptr<ZelPoolContainer> _pool;
};

/// One pool: a stack of inactive instances of one template.
class ZelPoolContainer : public std::enable_shared_from_this<ZelPoolContainer> {
public:
    /// Made by ZelPool::Add; Fill makes the initial instances.
    ZelPoolContainer(const ZelPoolPreset::Item& item, engine::Object* parent);
    void Fill(int initialSize);

    const std::string name;

    /// The top instance, activated; a new one when the stack is empty and the pool may grow; else null.
    ZelPoolable* Get();
    template <class T>
    T* Get() {
        ZelPoolable* poolable = Get();
        return poolable ? poolable->GetObject().GetComponent<T>() : nullptr;
    }
    /// Deactivates the instance and stores it on top; one that is already stored stays stored once.
    void Add(ZelPoolable* poolable);
    /// A new instance under the pool's parent; null (and no instance left behind) when the template has
    /// no ZelPoolable.
    ZelPoolable* Populate();
    /// Whether the top instance has a T; an empty pool makes one first, whatever its growth settings.
    template <class T>
    bool Has() {
        if (_currentIndex < 0) Add(Populate());
        return _currentIndex >= 0 && _objects[static_cast<size_t>(_currentIndex)] &&
               _objects[static_cast<size_t>(_currentIndex)]->GetObject().GetComponent<T>();
    }
    /// Instances made by this pool, the initial ones included.
    int GrowCount() const { return _growCount; }
    int AvailableCount() const { return _currentIndex + 1; }

private:
    std::vector<engine::Ref<ZelPoolable>> _objects;
    engine::Template _samplePrefab;
    engine::Ref<engine::Object> _parent;
    int _currentIndex = -1;
    bool _isGrow;
    bool _isLimitCapacity;
    int _maxCapacity;
    int _growCount = 0;
};

class ZelPool {
public:
    /// A holder object named after the template (under the parent, when set) and a pool under it.
    static void Add(const ZelPoolPreset::Item& item);
    /// An instance from the first pool of that name, or null (with a warning when there is no such pool).
    static engine::Object* Get(std::string_view name);
    static engine::Object* Get(std::string_view name, glm::vec3 position);
    static engine::Object* Get(std::string_view name, glm::vec3 position, glm::quat rotation);
    template <class T, class... Place>
    static T* Get(std::string_view name, Place... place) {
        engine::Object* object = Get(name, place...);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// The pool named after an enumeration value.
    template <class E, class... Place>
    requires std::is_enum_v<E>
    static engine::Object* Get(E value, Place... place) { return Get(engine::EnumName(value), place...); }

    static std::shared_ptr<ZelPoolContainer> GetContainer(std::string_view name);
    static std::vector<std::string> GetPoolNames();
    /// Names of the pools whose top instance has a T.
    template <class T>
    static std::vector<std::string> GetPoolNames() {
        std::vector<std::string> names;
        for (const auto& pool : Pools())
            if (pool->Has<T>()) names.push_back(pool->name);
        return names;
    }
    static void SetParent(engine::Object* parent);
    /// A forced line for every pool that made instances.
    static void DebugInfo();

private:
    static std::vector<std::shared_ptr<ZelPoolContainer>>& Pools();
};

/// What both loaders share: the presets, the progress through their items and the events.
template <class Loader>
class ZelPoolLoading {
public:
    engine::Event<Loader&> EventStart;
    engine::Event<Loader&> EventComplete;
    /// The loader and its progress, 0 to 1.
    engine::Event<Loader&, float> EventProcess;
    std::vector<std::shared_ptr<ZelPoolPreset>> pools;
    int countPerStep = 5;

    bool IsStarted() const { return _isStarted; }
    Loader& OnStart(std::function<void()> callback) {
        _startCallback = std::move(callback);
        return Self();
    }
    Loader& OnComplete(std::function<void()> callback) {
        _completeCallback = std::move(callback);
        return Self();
    }

protected:
    /// Asserts that there is something to load; with nothing, the loading completes at its first step.
    void Begin(std::string_view nothingMessage);
    void RaiseStart();
    /// Adds up to countPerStep items and reports the progress.
    void Step();

private:
    Loader& Self() { return static_cast<Loader&>(*this); }

    bool _isStarted = false;
    size_t _currentPoolIndex = 0;
    size_t _currentItemIndex = 0;
    int _current = 0;
    int _count = 0;
    std::function<void()> _startCallback;
    std::function<void()> _completeCallback;
};

/// Loads its presets over the frames after it starts.
class ZelPoolLoader : public engine::Behaviour, public ZelPoolLoading<ZelPoolLoader> {
public:
    bool loadOnStart = false;
    void StartLoading();

private:
    void Start() override;
    engine::Routine Loading();
};

/// Loads its presets over the framework engine's frames.
class ZelPoolLoaderSystem : public Core::ISystem,
                            public Core::IExecuteSystem,
                            public ZelPoolLoading<ZelPoolLoaderSystem> {
public:
    /// Adds the preset of that resource path.
    void AddPreset(const std::string& path);
    void StartLoading();

    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override;
};

}  // namespace Zelmora::Pools
