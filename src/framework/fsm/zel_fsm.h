#pragma once
// A preset-driven state machine. The preset lists states (object templates carrying a ZelFsmState), the
// transitions allowed between them and named properties. The agent builds the states as inactive children
// when it wakes, keeps exactly one of them active as the current state, runs it every frame and moves only
// along listed transitions unless forced.

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/resources.h"

namespace Zelmora::Fsm {

enum class PropKind { Bool = 0, Int = 1, Float = 2, Trigger = 3 };

/// A tuning asset.
struct ZelFsmPreset {
    struct StateItem {
        std::string name;
        engine::Template prefab;
        /// Where the state stands in an editor's graph.
        glm::vec2 position{0};
        bool isDefault = false;
    };
    struct TransitionItem {
        int fromStateIndex = 0;
        int toStateIndex = 0;
    };
    struct PropItem {
        std::string name;
        PropKind kind = PropKind::Bool;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0;
    };

    std::string name = "FSM Preset";
    std::vector<StateItem> states;
    std::vector<TransitionItem> transitions;
    std::vector<PropItem> properties;
};

/// The base of a concrete state; every hook is empty here.
class ZelFsmState : public engine::Behaviour {
public:
    /// Once, when the agent builds the state.
    virtual void Create(engine::Object& agent) {}
    virtual void Enter() {}
    /// Every frame while the state is current.
    virtual void Execute() {}
    virtual void Exit() {}
};

class ZelFsmAgent : public engine::Behaviour {
public:
    // Set by the scene.
    std::shared_ptr<ZelFsmPreset> finiteStateMachinePreset;
    /// Logs refused operations.
    bool debugLog = false;

    int DefaultStateIndex() const { return _defaultStateIndex; }
    int CurrentStateIndex() const { return _currentStateIndex; }
    ZelFsmState* CurrentState() const { return _currentState.Get(); }
    int StateCount() const { return static_cast<int>(_states.size()); }
    ZelFsmState* State(int index) const { return _states[static_cast<size_t>(index)].Get(); }

    /// A default state becomes current at once.
    void AddState(ZelFsmState& state, bool isDefault);
    /// Destroys the state's object; the states after it, and the transitions and indices that name them,
    /// move down by one.
    void RemoveState(ZelFsmState& state);
    bool Contains(const ZelFsmState& state) const;
    /// A pair listed twice is kept twice.
    void AddTransition(int from, int to);
    bool ContainsTransition(int from, int to) const;
    void RemoveTransition(int from, int to);
    /// Moves to the state at that index when the transition is listed, or always when forced; an index
    /// with no state is refused either way.
    bool PerformState(int to, bool force = false);
    /// Destroys every state; there is no current state afterwards.
    void Clear();

private:
    struct Pair {
        int from;
        int to;
    };

    void Awake() override;
    void Update() override;
    int IndexOf(const ZelFsmState& state) const;
    std::string NameOf(int index) const;
    void Warn(const std::string& message) const;

    int _currentStateIndex = -1;
    int _defaultStateIndex = -1;
    std::vector<engine::Ref<ZelFsmState>> _states;
    engine::Ref<ZelFsmState> _currentState;
    std::vector<Pair> _transitions;
};

}  // namespace Zelmora::Fsm
