#pragma once
// One event type for code events and scene-wired ones. Listeners run in the order added, may subscribe and
// unsubscribe while the event is raised, and all run even when one of them deactivates the sender. A listener
// with an owner ends with its owner; one without captures values only.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace engine {

using SubscriptionId = uint64_t;

/// How many listener records the events of the process hold, those of gone owners not yet swept included:
/// a long run watches it for growth.
class ListenerRecords {
public:
    static int64_t Count() { return _count.load(std::memory_order_relaxed); }

    ListenerRecords() { _count.fetch_add(1, std::memory_order_relaxed); }
    ListenerRecords(const ListenerRecords&) : ListenerRecords() {}
    ListenerRecords& operator=(const ListenerRecords&) = default;
    ~ListenerRecords() { _count.fetch_sub(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<int64_t> _count{0};
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// A listener that lives as long as its owner.
    SubscriptionId Subscribe(const Tracked* owner, Handler handler) {
        return Insert(owner, std::move(handler), {});
    }

    /// A listener with no owner: it must capture values only.
    SubscriptionId Subscribe(Handler handler) { return Insert(nullptr, std::move(handler), {}); }

    /// A member function of a tracked owner. The same owner and method can be unsubscribed by name.
    template <class T>
    SubscriptionId Subscribe(T* owner, void (T::*method)(Args...)) {
        Ref<T> ref(owner);
        return Insert(
            owner, [ref, method](Args... args) { (ref.Get()->*method)(args...); }, KeyOf(method));
    }

    /// Calls fn with the arguments and forgets itself after the first call.
    SubscriptionId SubscribeOnce(const Tracked* owner, Handler handler) {
        auto id = std::make_shared<SubscriptionId>(0);
        *id = Insert(owner,
                     [this, id, handler = std::move(handler)](Args... args) {
                         Unsubscribe(*id);
                         handler(args...);
                     },
                     {});
        return *id;
    }

    void Unsubscribe(SubscriptionId id) {
        for (Listener& l : _listeners)
            if (l.id == id) l.removed = true;
        Compact();
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*method)(Args...)) {
        const MethodKey key = KeyOf(method);
        for (Listener& l : _listeners)
            if (!l.removed && l.hasOwner && l.owner.Get() == owner && l.method == key) l.removed = true;
        Compact();
    }

    /// Removes every listener of an owner.
    void UnsubscribeAll(const Tracked* owner) {
        for (Listener& l : _listeners)
            if (l.hasOwner && l.owner.Get() == owner) l.removed = true;
        Compact();
    }

    void Clear() {
        for (Listener& l : _listeners) l.removed = true;
        Compact();
    }

    bool HasListeners() const {
        for (const Listener& l : _listeners)
            if (l.Live()) return true;
        return false;
    }
    int ListenerCount() const {
        int n = 0;
        for (const Listener& l : _listeners) n += l.Live() ? 1 : 0;
        return n;
    }

    /// Runs the listeners present when the raise began, in the order added. One that throws is reported and
    /// the others still run.
    void Raise(Args... args) {
        ++_raising;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_listeners[i].Live()) continue;
            std::shared_ptr<const Handler> handler = _listeners[i].handler;  // it may unsubscribe itself
            const Tracked* owner = _listeners[i].hasOwner ? _listeners[i].owner.Get() : nullptr;
            Guard(owner, [&] { (*handler)(args...); });
        }
        --_raising;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

private:
    struct MethodKey {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const MethodKey& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    struct Listener {
        SubscriptionId id;
        bool hasOwner;
        Ref<Tracked> owner;
        std::shared_ptr<const Handler> handler;
        MethodKey method;
        bool removed = false;
        ListenerRecords record;
        bool Live() const { return !removed && (!hasOwner || owner.Get() != nullptr); }
    };

    template <class M>
    static MethodKey KeyOf(M method) {
        MethodKey key;
        static_assert(sizeof(M) <= sizeof key.bytes);
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }

    SubscriptionId Insert(const Tracked* owner, Handler handler, MethodKey key) {
        // The listeners of gone owners are swept here too: an event that is seldom raised would otherwise
        // keep one for every owner that ever listened.
        Compact();
        const SubscriptionId id = ++_nextId;
        Listener l{id, owner != nullptr, Ref<Tracked>(const_cast<Tracked*>(owner)),
                   std::make_shared<const Handler>(std::move(handler)), key};
        _listeners.push_back(std::move(l));
        return id;
    }

    void Compact() {
        if (_raising > 0) return;
        std::erase_if(_listeners, [](const Listener& l) { return !l.Live(); });
    }

    std::vector<Listener> _listeners;
    SubscriptionId _nextId = 0;
    int _raising = 0;
};

}  // namespace engine
