#pragma once
// Static state belongs to one run of the app. A static interface keeps its state in a RunState slot, which
// the World creates on first use and destroys with itself, so a test can quit and restart the game in one
// process.

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class RunStateStore {
public:
    template <class T>
    T& Get() {
        auto it = _index.find(std::type_index(typeid(T)));
        if (it != _index.end()) return *static_cast<T*>(_slots[it->second].get());
        auto holder = std::make_shared<T>();
        T& ref = *holder;
        _index.emplace(std::type_index(typeid(T)), _slots.size());
        _slots.push_back(std::move(holder));
        return ref;
    }
    template <class T>
    bool Has() const {
        return _index.count(std::type_index(typeid(T))) > 0;
    }
    /// Destroys the states in reverse order of creation.
    void Clear() {
        while (!_slots.empty()) _slots.pop_back();
        _index.clear();
    }
    ~RunStateStore() { Clear(); }

    static RunStateStore* Current() { return _current; }
    static void SetCurrent(RunStateStore* store) { _current = store; }

private:
    std::unordered_map<std::type_index, size_t> _index;
    std::vector<std::shared_ptr<void>> _slots;
    static inline RunStateStore* _current = nullptr;
};

/// The state of a static interface for the current run. Throws when no run is going.
template <class T>
T& RunState() {
    RunStateStore* store = RunStateStore::Current();
    if (!store) throw std::logic_error("static state used with no app running");
    return store->Get<T>();
}

}  // namespace engine
