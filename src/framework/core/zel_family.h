/*
 * Turns changes to entities and components into changes to lists of nodes. The engine calls each
 * family through IFamily; the family tests the entity against its node type, takes a node from its
 * pool, fills it and adds it to the shared list that systems iterate. When the entity leaves or
 * loses a needed component, the node goes back to the pool and is taken off the list. Users of a
 * list can lock it to hold back changes while they iterate.
 */
#pragma once
// Node families: a family keeps one node for every registered entity whose object has a component of each
// of the node's types, and a live list of those nodes.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/core/systems.h"
#include "framework/core/zel_entity.h"

namespace Zelmora::Core {

// Declared ahead of its definition so that the empty specialization can come first and serve as
// the base of all other nodes.
template <class... Ts>
class ZelNode;

/// The base node: its entity.
template <>
class ZelNode<> {
public:
    virtual ~ZelNode() = default;
    engine::Ref<ZelEntity> Entity;
};

/// A node of the components Ts of one entity; Component<1>() is the first.
template <class... Ts>
class ZelNode : public ZelNode<> {
public:
    // N counts from 1, so Component<2>() reads tuple element 1, and Component<0>() does not
    // compile.
    template <size_t N>
    auto* Component() const {
        // Can be null once the component is gone, so callers test the result before use.
        return std::get<N - 1>(_components).Get();
    }
    auto* Component1() const requires(sizeof...(Ts) >= 1) { return Component<1>(); }
    auto* Component2() const requires(sizeof...(Ts) >= 2) { return Component<2>(); }
    auto* Component3() const requires(sizeof...(Ts) >= 3) { return Component<3>(); }
    auto* Component4() const requires(sizeof...(Ts) >= 4) { return Component<4>(); }
    auto* Component5() const requires(sizeof...(Ts) >= 5) { return Component<5>(); }
    auto* Component6() const requires(sizeof...(Ts) >= 6) { return Component<6>(); }

    static bool Matches(const engine::Object& object) {
        // True only when no type is missing; the test stops at the first one that is.
        return ((object.GetComponent<Ts>() != nullptr) && ...);
    }
    static bool Uses(std::type_index type) { return ((type == std::type_index(typeid(Ts))) || ...); }
    // Overwrites the entity and all component references, so a node from the pool keeps nothing of
    // its previous entity.
    void Fill(ZelEntity& entity) {
        Entity = &entity;
        _components =
            std::tuple<engine::Ref<Ts>...>(engine::Ref<Ts>(entity.GetObject().GetComponent<Ts>())...);
    }

private:
    std::tuple<engine::Ref<Ts>...> _components;
};

/// The live list of a family's nodes. Changes asked for while it is locked wait for the last Unlock.
template <class T>
class ZelNodeList {
public:
    engine::Event<T&> EventNodeAdded;
    engine::Event<T&> EventNodeRemoved;

    int Count() const { return static_cast<int>(_nodes.size()); }
    // The index is not checked; it must lie between 0 and Count() - 1.
    T& operator[](int index) const { return *_nodes[static_cast<size_t>(index)]; }

    void Add(std::shared_ptr<T> node) {
        if (IsLocked()) {
            _pending.push_back({std::move(node), PendingChange::Add});
            return;
        }
        // Raised before the insertion, so a handler does not yet find the node in the list. On
        // removal, the handler runs while the node is still listed.
        EventNodeAdded.Raise(*node);
        _nodes.push_back(std::move(node));
    }
    void Remove(std::shared_ptr<T> node) {
        if (IsLocked()) {
            _pending.push_back({std::move(node), PendingChange::Remove});
            return;
        }
        EventNodeRemoved.Raise(*node);
        std::erase(_nodes, node);
    }

    void Lock() { ++_lockCount; }
    void Unlock() {
        if (--_lockCount > 0) return;
        // Stops a surplus Unlock from leaving a negative count, which would make the next Lock
        // ineffective.
        _lockCount = 0;
        // Moved out first: if a handler locks the list during the replay, new changes go into a
        // fresh queue and not into the one being iterated.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& [node, change] : pending) change == PendingChange::Add ? Add(node) : Remove(node);
    }
    bool IsLocked() const { return _lockCount > 0; }

private:
    std::vector<std::shared_ptr<T>> _nodes;
    int _lockCount = 0;
    std::vector<std::pair<std::shared_ptr<T>, PendingChange>> _pending;
};

/// Released nodes, reused before new ones are made.
template <class T>
class ZelNodePool {
public:
    std::shared_ptr<T> Get() {
        if (_nodes.empty()) return std::make_shared<T>();
        auto node = std::move(_nodes.back());
        _nodes.pop_back();
        return node;
    }
    void Add(std::shared_ptr<T> node) { _nodes.push_back(std::move(node)); }

private:
    std::vector<std::shared_ptr<T>> _nodes;
};

// Hides the node type, so that the engine can keep families of different nodes in one container.
class IFamily {
public:
    virtual ~IFamily() = default;
    virtual void ComponentAdded(ZelEntity& entity, std::type_index type) = 0;
    virtual void ComponentRemoved(ZelEntity& entity, std::type_index type) = 0;
    virtual void EntityAdded(ZelEntity& entity) = 0;
    virtual void EntityRemoved(ZelEntity& entity) = 0;
};

template <class T>
class ZelFamily : public IFamily {
public:
    const std::shared_ptr<ZelNodeList<T>>& Nodes() const { return _nodes; }

    // The type is ignored because Match tests the whole set; an entity that already has a node is
    // left as it is.
    void ComponentAdded(ZelEntity& entity, std::type_index) override { Match(entity); }
    void ComponentRemoved(ZelEntity& entity, std::type_index type) override {
        // Decided by type and not by Matches, since the component is destroyed only at the end of
        // the frame and could still be found on the object.
        if (T::Uses(type)) Release(entity);
    }
    void EntityAdded(ZelEntity& entity) override { Match(entity); }
    void EntityRemoved(ZelEntity& entity) override { Release(entity); }

private:
    using Key = std::pair<uint32_t, uint32_t>;
    static Key KeyOf(const ZelEntity& entity) { return {entity.RefSlot(), entity.RefGeneration()}; }

    void Match(ZelEntity& entity) {
        // Keeps the rule of one node per entity, however often the entity is offered.
        if (_entities.contains(KeyOf(entity)) || !T::Matches(entity.GetObject())) return;
        std::shared_ptr<T> node = _pool.Get();
        node->Fill(entity);
        _entities[KeyOf(entity)] = node;
        // Added after Fill, because handlers of EventNodeAdded may read the node's components.
        _nodes->Add(node);
    }
    void Release(ZelEntity& entity) {
        auto it = _entities.find(KeyOf(entity));
        if (it == _entities.end()) return;
        // Taken out of the map entry before the erase destroys that entry.
        std::shared_ptr<T> node = std::move(it->second);
        _entities.erase(it);
        _pool.Add(node);
        _nodes->Remove(node);
    }

    // Shared with the systems that use it: when the engine drops the family, the list lives on for
    // its holders but the family no longer updates it.
    std::shared_ptr<ZelNodeList<T>> _nodes = std::make_shared<ZelNodeList<T>>();
    std::map<Key, std::shared_ptr<T>> _entities;
    ZelNodePool<T> _pool;
};

}  // namespace Zelmora::Core
