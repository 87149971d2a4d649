#pragma once
// A system that visits the nodes of one family every frame, from the last node to the first.

#include <memory>
#include <utility>

#include "framework/core/zel_engine.h"

namespace Zelmora::Core {

template <class... Ts>
class ZelSimpleSystem;

/// The base: a system of the Execute phase that does nothing.
template <>
class ZelSimpleSystem<> : public ISystem, public IExecuteSystem {
public:
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override {}
};

template <class... Ts>
class ZelSimpleSystem : public ZelSimpleSystem<> {
public:
    using Node = ZelNode<Ts...>;

    void AddedToEngine() override { _nodes = ZelEngine::GetNodes<Node>(); }
    void RemovedFromEngine() override {
        if (_nodes) ZelEngine::ReleaseNodes<Node>(_nodes);
        _nodes.reset();
    }
    void Execute() override {
        if (!_nodes) return;
        for (int i = _nodes->Count() - 1; i >= 0; --i) {
            if (i >= _nodes->Count()) continue;
            Visit((*_nodes)[i], std::index_sequence_for<Ts...>{});
        }
    }

protected:
    virtual void UpdateNode(Ts&... components) {}

private:
    template <size_t... I>
    void Visit(Node& node, std::index_sequence<I...>) {
        if (((node.template Component<I + 1>() != nullptr) && ...))
            UpdateNode(*node.template Component<I + 1>()...);
    }

    std::shared_ptr<ZelNodeList<Node>> _nodes;
};

}  // namespace Zelmora::Core
