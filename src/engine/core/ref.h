#pragma once
// Generation-checked references. The scene owns its objects; everything else holds a Ref, which reads as
// null once the object is gone, so a callback left behind never touches freed memory.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Tracked;

/// Thrown when a null or dead Ref is dereferenced. The engine catches it at the callback boundary.
class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The slot table that Refs look into. One per run of the app (see World).
class RefRegistry {
public:
    struct Slot {
        Tracked* object = nullptr;
        uint32_t generation = 0;
    };

    uint32_t Add(Tracked* object, uint32_t& generation);
    void Remove(uint32_t slot);
    Tracked* Find(uint32_t slot, uint32_t generation) const {
        if (slot >= _slots.size()) return nullptr;
        const Slot& s = _slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return _slots.size() - _free.size(); }

    static RefRegistry* Current() { return _current; }
    static void SetCurrent(RefRegistry* registry) { _current = registry; }

private:
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    static inline RefRegistry* _current = nullptr;
};

/// Anything a Ref can point at. Registers itself on construction and goes null on Untrack or destruction.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    uint32_t RefSlot() const { return _slot; }
    uint32_t RefGeneration() const { return _generation; }
    bool IsTracked() const { return _generation != 0; }

    /// Where this thing sits, for error lines: an object's path in its scene.
    virtual std::string DebugPath() const { return "?"; }

protected:
    /// Makes every Ref to this read as null from now on, though the memory lives on for a while.
    void Untrack();

private:
    RefRegistry* _registry = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object && object->IsTracked()) {
            _slot = object->RefSlot();
            _generation = object->RefGeneration();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null when it is gone.
    T* Get() const {
        if (_generation == 0) return nullptr;
        RefRegistry* registry = RefRegistry::Current();
        if (!registry) return nullptr;
        Tracked* found = registry->Find(_slot, _generation);
        return found ? static_cast<T*>(found) : nullptr;
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    /// Drops the reference.
    void Reset() { _slot = _generation = 0; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _slot == other.RawSlot() && _generation == other.RawGeneration();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    uint32_t RawSlot() const { return _slot; }
    uint32_t RawGeneration() const { return _generation; }

private:
    T* Checked() const {
        T* p = Get();
        if (!p)
            throw NullRefError(_generation == 0 ? "use of an empty Ref"
                                                : "use of a Ref whose object is gone");
        return p;
    }

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// A Ref to a type that is not itself Tracked but whose owner is (an interface of a component, say).
template <class T>
Ref<T> RefTo(T* object) {
    return Ref<T>(object);
}

}  // namespace engine
