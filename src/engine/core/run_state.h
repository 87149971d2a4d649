#pragma once
// Static state belongs to one run of the app. A static interface keeps its state in a RunState slot, which
// the World creates on first use and destroys with itself, so a test can quit and restart the game in one
// process.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
/// A small number for each type kept in run state, the same for the whole process: the program's types do
/// not change from one run to the next.
inline size_t NextRunStateId() {
    static size_t next = 0;
    return next++;
}
template <class T>
size_t RunStateId() {
    static const size_t id = NextRunStateId();
    return id;
}
}  // namespace detail

class RunStateStore {
public:
    template <class T>
    T& Get() {
        const size_t id = detail::RunStateId<T>();
        if (id < _byId.size() && _byId[id]) return *static_cast<T*>(_byId[id]);
        auto holder = std::make_shared<T>();
        T& ref = *holder;
        if (id >= _byId.size()) _byId.resize(id + 1, nullptr);
        _byId[id] = holder.get();
        _slots.emplace_back(id, std::move(holder));
        return ref;
    }
    template <class T>
    bool Has() const {
        const size_t id = detail::RunStateId<T>();
        return id < _byId.size() && _byId[id];
    }
    /// Destroys the states in reverse order of creation.
    void Clear() {
        while (!_slots.empty()) {
            // Out of the list before it goes, so that its destructor finds the store whole.
            auto [id, holder] = std::move(_slots.back());
            _slots.pop_back();
            _byId[id] = nullptr;
            holder.reset();
        }
        _byId.clear();
    }
    ~RunStateStore() { Clear(); }

    static RunStateStore* Current() { return _current; }
    static void SetCurrent(RunStateStore* store) { _current = store; }

private:
    std::vector<void*> _byId;                                      // by type, null where not made
    std::vector<std::pair<size_t, std::shared_ptr<void>>> _slots;  // in order of creation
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
