/*
 * Builds a preset's states as child objects of the agent and switches between them by index. Awake
 * fills _states and _transitions; after that Update runs the current state each frame, and
 * PerformState exits one state and enters the next. States are named by their position in _states,
 * so RemoveState has to renumber whatever refers to them. _currentState and _currentStateIndex
 * describe the same state and are changed side by side.
 */
#include "framework/fsm/zel_fsm.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"

namespace Zelmora::Fsm {

void ZelFsmAgent::Awake() {
    _currentStateIndex = -1;
    if (!finiteStateMachinePreset) {
        Z::Warning(fmt::format("ZelFsmAgent `{}` have no FSM preset.", GetObject().Name()));
        return;
    }
    const ZelFsmPreset& preset = *finiteStateMachinePreset;
    // The first item marked as default gives the index; with none marked it is -1.
    const auto found = std::find_if(preset.states.begin(), preset.states.end(),
                                    [](const auto& item) { return item.isDefault; });
    _defaultStateIndex = found == preset.states.end() ? -1 : static_cast<int>(found - preset.states.begin());
    for (const ZelFsmPreset::StateItem& item : preset.states) {
        if (!item.prefab) {
            Z::Assert(true,
                      fmt::format("Preset `{}` has no template for the state `{}`.", preset.name, item.name));
            continue;
        }
        engine::Object* object = GetWorld().Instantiate(item.prefab, &GetObject(), item.name);
        object->SetName(item.name);
        auto* state = object->GetComponent<ZelFsmState>();
        if (!state) {
            Z::Assert(true, fmt::format("The state `{}` of the preset `{}` has no ZelFsmState.", item.name,
                                        preset.name));
            continue;
        }
        // Create comes before AddState because a default state is entered there at once, and its
        // Enter may need what Create prepared.
        state->Create(GetObject());
        // Switched off before AddState, which switches a default state on again; the other way
        // round the default state would end up inactive.
        object->SetActive(false);
        AddState(*state, item.isDefault);
    }
    // Listed after the states so that a duplicate warning can name both ends. A default state's
    // Enter has already run by now.
    for (const ZelFsmPreset::TransitionItem& t : preset.transitions)
        AddTransition(t.fromStateIndex, t.toStateIndex);
}

void ZelFsmAgent::Update() {
    if (ZelFsmState* state = _currentState.Get()) state->Execute();
}

int ZelFsmAgent::IndexOf(const ZelFsmState& state) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].Get() == &state) return static_cast<int>(i);
    return -1;
}

std::string ZelFsmAgent::NameOf(int index) const {
    // A bad index, -1 included, and a state that is gone both give an empty text, so warnings can
    // call this unchecked.
    if (index < 0 || index >= StateCount() || !_states[static_cast<size_t>(index)]) return "";
    return _states[static_cast<size_t>(index)]->GetObject().Name();
}

void ZelFsmAgent::Warn(const std::string& message) const {
    if (debugLog) Z::Warning(message);
}

bool ZelFsmAgent::Contains(const ZelFsmState& state) const {
    return IndexOf(state) >= 0;
}

void ZelFsmAgent::AddState(ZelFsmState& state, bool isDefault) {
    if (Contains(state)) {
        Warn(fmt::format("Can't to add state `{}` because it is already exists!", state.GetObject().Name()));
        return;
    }
    _states.emplace_back(&state);
    if (!isDefault) return;
    // The state was just appended, so its position is the last one: the third state added gets
    // index 2.
    _currentStateIndex = StateCount() - 1;
    _currentState = &state;
    state.GetObject().SetActive(true);
    state.Enter();
}

void ZelFsmAgent::RemoveState(ZelFsmState& state) {
    const int index = IndexOf(state);
    // A state this agent does not hold is left alone, its object included.
    if (index < 0) return;
    engine::Destroy(&state.GetObject());
    _states.erase(_states.begin() + index);
    // Pairs touching the removed index must go before the shift, since afterwards that number
    // names the next state. Removing 1 from the pairs 0-1 and 2-3 drops the first and turns the
    // second into 1-2.
    std::erase_if(_transitions, [&](const Pair& p) { return p.from == index || p.to == index; });
    auto shift = [index](int& i) {
        if (i > index) --i;
    };
    for (Pair& p : _transitions) {
        shift(p.from);
        shift(p.to);
    }
    if (_currentStateIndex == index) {
        _currentStateIndex = -1;
        _currentState.Reset();
    }
    if (_defaultStateIndex == index) _defaultStateIndex = -1;
    // An index of -1 stays as it is, because shift lowers only values above the removed one.
    shift(_currentStateIndex);
    shift(_defaultStateIndex);
}

void ZelFsmAgent::AddTransition(int from, int to) {
    if (debugLog && ContainsTransition(from, to))
        Warn(fmt::format("Transition from `{}` to `{} already exists!", NameOf(from), NameOf(to)));
    _transitions.push_back({from, to});
}

bool ZelFsmAgent::ContainsTransition(int from, int to) const {
    return std::any_of(_transitions.begin(), _transitions.end(),
                       [&](const Pair& p) { return p.from == from && p.to == to; });
}

void ZelFsmAgent::RemoveTransition(int from, int to) {
    auto it = std::find_if(_transitions.begin(), _transitions.end(),
                           [&](const Pair& p) { return p.from == from && p.to == to; });
    // One copy goes; a pair listed twice still allows the move afterwards.
    if (it != _transitions.end()) _transitions.erase(it);
}

bool ZelFsmAgent::PerformState(int to, bool force) {
    const bool valid = to >= 0 && to < StateCount() && _states[static_cast<size_t>(to)];
    // Force skips the transition list only; the index must name a live state either way.
    if (!valid || !(force || ContainsTransition(_currentStateIndex, to))) {
        Warn(fmt::format("Can't find transition from `{}` to `{}` state!", NameOf(_currentStateIndex),
                         valid ? NameOf(to) : std::to_string(to)));
        return false;
    }
    if (ZelFsmState* current = _currentState.Get()) {
        // Exit runs while the old state is still active and current; Enter runs once the new one
        // is both.
        current->Exit();
        current->GetObject().SetActive(false);
    }
    _currentStateIndex = to;
    _currentState = _states[static_cast<size_t>(to)];
    _currentState->GetObject().SetActive(true);
    _currentState->Enter();
    return true;
}

void ZelFsmAgent::Clear() {
    // A state already destroyed elsewhere leaves an empty reference and is skipped.
    for (const auto& state : _states)
        if (state) engine::Destroy(&state->GetObject());
    _states.clear();
    _transitions.clear();
    _currentStateIndex = -1;
    _currentState.Reset();
}

}  // namespace Zelmora::Fsm
