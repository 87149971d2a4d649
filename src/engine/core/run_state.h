#pragma once
// Static state belongs to one run of the app. A static interface keeps its state in a RunState slot, which
// the World creates on first use and destroys with itself, so a test can quit and restart the game in one
// process.

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
/// One address per type. A type_info would not do: two types of the same name in unnamed namespaces of two
/// files have equal type_info names under clang, and libstdc++ compares type_info by name.
template <class T>
struct RunStateKey {
    static inline const char id = 0;
};
}  // namespace detail

class RunStateStore {
public:
    template <class T>
    T& Get() {
        auto it = _index.find(&detail::RunStateKey<T>::id);
        if (it != _index.end()) return *static_cast<T*>(_slots[it->second].get());
        auto holder = std::make_shared<T>();
        T& ref = *holder;
        _index.emplace(&detail::RunStateKey<T>::id, _slots.size());
        _slots.push_back(std::move(holder));
        return ref;
    }
    template <class T>
    bool Has() const {
        return _index.count(&detail::RunStateKey<T>::id) > 0;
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
    std::unordered_map<const void*, size_t> _index;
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
