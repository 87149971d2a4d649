/*
 * Animates objects by pose functions instead of recorded clips. Enabled animators sit in a list
 * kept with the run, and one frame hook evaluates those that are drawn. An evaluation binds the
 * controller's parts if needed, picks a state from the parameters, advances the clocks, samples
 * the state's pose and blends it with the one before, then writes the result to the part objects
 * relative to their rest pose. The per-part lists run parallel to the controller's part names, so
 * one index serves them all.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/errors.h"
#include "engine/core/run_state.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Every enabled animator of the run, posed in the agents-and-animators phase.
struct Animators {
    std::vector<Ref<Animator>> items;
    bool hooked = false;
};

void RunAnimators() {
    auto& all = RunState<Animators>().items;
    std::erase_if(all, [](const Ref<Animator>& a) { return !a; });
    const float dt = static_cast<float>(World::Current().GetTime().deltaTime);
    // An index and a size read anew at each step keep the loop valid if a pose enables another
    // animator and the list grows.
    for (size_t i = 0; i < all.size(); ++i) {
        Animator* a = all[i].Get();
        if (!a || !a->IsDrawn()) continue;
        Guard(a, [&] { a->Evaluate(dt); });
    }
}

}  // namespace

int PoseContext::Index(std::string_view part) const {
    // Poses name their parts with the same constants every time: where a name was last seen is tried first.
    const size_t count = _names->size();
    // The address is compared first because it is cheap, but the text must match as well: the same
    // address may hold another name later, or a view of another length. The stored address is only
    // compared, never read through.
    for (size_t i = 0; i < count; ++i)
        if ((*_seen)[i] == part.data() && (*_names)[i] == part) return static_cast<int>(i);
    for (size_t i = 0; i < count; ++i)
        if ((*_names)[i] == part) {
            (*_seen)[i] = part.data();
            // The same text came from a new address, which is remembered so that the next call
            // succeeds in the first loop.
            return static_cast<int>(i);
        }
    return -1;
}

// Sets the part's turn rather than adding to it, so the last call in a pose wins. Converting Euler
// angles is costly, so the last result is kept for each part and reused while the angles stay the
// same. Unknown parts are ignored.
void PoseContext::Rotate(std::string_view part, const glm::vec3& euler) {
    const int found = Index(part);
    if (found < 0) return;
    const auto i = static_cast<size_t>(found);
    if ((*_lastEuler)[i] != euler) {
        (*_lastEuler)[i] = euler;
        (*_lastTurn)[i] = EulerToQuat(euler);
    }
    (*_rotations)[i] = (*_lastTurn)[i];
}

void PoseContext::Move(std::string_view part, const glm::vec3& offset) {
    if (int i = Index(part); i >= 0) (*_offsets)[static_cast<size_t>(i)] = offset;
}

glm::vec3 PoseContext::Rest(std::string_view part) const {
    const int i = Index(part);
    return i >= 0 ? (*_rest)[static_cast<size_t>(i)] : glm::vec3(0);
}

void Animator::OnEnable() {
    auto& registry = RunState<Animators>();
    // The flag lives with the list in the run state, so the hook is added once per run, however
    // many animators are enabled.
    if (!registry.hooked) {
        registry.hooked = true;
        World::Current().AddHook(FramePhase::AgentsAndAnimators, nullptr, RunAnimators);
    }
    registry.items.emplace_back(this);
    // Makes the next Evaluate bind again and start without a blend.
    _bound = nullptr;
}

void Animator::OnDisable() {
    std::erase_if(RunState<Animators>().items,
                  [this](const Ref<Animator>& a) { return !a || a.Get() == this; });
}

Animator::Parameter* Animator::Find(std::string_view name) {
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Parameters come into being when they are first set. Reading does not create them: an unknown one
// reads as 0 or false.
Animator::Parameter& Animator::Slot(std::string_view name) {
    if (Parameter* p = Find(name)) return *p;
    _parameters.push_back({std::string(name)});
    return _parameters.back();
}

void Animator::SetFloat(std::string_view name, float value) {
    Slot(name).value = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    Slot(name).value = static_cast<float>(value);
}
void Animator::SetBool(std::string_view name, bool value) {
    Slot(name).value = value ? 1.f : 0.f;
}
// A trigger is a parameter of value 1 with a mark on it. It stays raised over the frames until
// Pick chooses a state that tests it for True, or Evaluate uses it as the restart trigger.
void Animator::SetTrigger(std::string_view name) {
    Parameter& p = Slot(name);
    p.trigger = true;
    p.value = 1;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.f;
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

const std::string& Animator::CurrentState() const {
    static const std::string kNone;
    if (!controller || _state < 0 || _state >= static_cast<int>(controller->states.size())) return kNone;
    return controller->states[static_cast<size_t>(_state)].name;
}

void Animator::Rebind() {
    _parts.clear();
    _rest.clear();
    _seen.clear();
    _lastEuler.clear();
    _lastTurn.clear();
    _renderers.clear();
    _bound = controller.get();
    if (!controller) return;
    for (const auto& name : controller->parts) {
        Object* o = GetObject().FindDescendant(name);
        Part part;
        // A part that is not found still gets its entries, with an empty reference, so that the
        // indices keep matching controller->parts.
        if (o) part = {Ref<Object>(o), o->LocalPosition(), o->LocalRotation()};
        _rest.push_back(part.restPosition);
        _seen.push_back(nullptr);
        // NaN differs from any angles, itself included, so the first Rotate is sure to convert.
        _lastEuler.emplace_back(std::numeric_limits<float>::quiet_NaN());
        _lastTurn.emplace_back(1, 0, 0, 0);
        _parts.push_back(part);
    }
    for (MeshRenderer* r : GetObject().GetComponentsInChildren<MeshRenderer>(true))
        _renderers.emplace_back(r);
}

// RunAnimators skips an animator that is not drawn, so its clocks and blend stand still and its
// triggers wait. With no renderers at all, it is posed once after binding and then left alone.
bool Animator::IsDrawn() const {
    for (const auto& ref : _renderers)
        if (Behaviour* r = ref.Get(); r && r->IsActiveAndEnabled()) return true;
    return _bound != controller.get();  // not bound yet: bind and pose once
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const float v = GetFloat(c.parameter);
    switch (c.test) {
        case AnimatorCondition::Test::True:
            return v != 0;
        case AnimatorCondition::Test::False:
            return v == 0;
        // Numbers are held as floats, so equality allows a small tolerance.
        case AnimatorCondition::Test::Equals:
            return std::abs(v - c.value) < 1e-4f;
        case AnimatorCondition::Test::NotEquals:
            return std::abs(v - c.value) >= 1e-4f;
        case AnimatorCondition::Test::Greater:
            return v > c.value;
        case AnimatorCondition::Test::Less:
            return v < c.value;
    }
    return false;
}

// The order of the states is their priority: the first whose conditions all hold wins, and one
// without conditions always holds, hiding those after it. If none holds, the last state is taken.
// Evaluate has ruled out an empty list before.
int Animator::Pick() {
    const auto& states = controller->states;
    for (size_t i = 0; i < states.size(); ++i) {
        const auto& when = states[i].when;
        if (!std::all_of(when.begin(), when.end(), [&](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        // Triggers are used up by the chosen state alone; those it does not test stay raised.
        for (const auto& c : when)
            if (Parameter* p = Find(c.parameter); p && p->trigger && c.test == AnimatorCondition::Test::True)
                p->value = 0;
        return static_cast<int>(i);
    }
    return static_cast<int>(states.size()) - 1;
}

void Animator::Sample(int state, float time, std::vector<glm::quat>& rotations,
                      std::vector<glm::vec3>& offsets) const {
    // Starts from no turn and no offset, so a part that the pose does not touch stays at rest, and
    // a negative state gives the plain rest pose.
    rotations.assign(_parts.size(), glm::quat(1, 0, 0, 0));
    offsets.assign(_parts.size(), glm::vec3(0));
    if (state < 0) return;
    PoseContext context;
    context.time = time;
    // Cycle and pace are common to both states of a blend, so their movements stay in step; just
    // the time is each state's own.
    context.cycle = _cycle;
    // With a paceScale of 0.25, a parameter of 2 gives a pace of 0.5, and one of 8 is cut from 2
    // to 1.
    context.pace = std::clamp(GetFloat(controller->paceParameter) * controller->paceScale, 0.f, 1.f);
    context.animator = this;
    context._names = &controller->parts;
    context._rest = &_rest;
    context._rotations = &rotations;
    context._offsets = &offsets;
    context._seen = &_seen;
    context._lastEuler = &_lastEuler;
    context._lastTurn = &_lastTurn;
    if (const auto& pose = controller->states[static_cast<size_t>(state)].pose) pose(context);
}

void Animator::Evaluate(float dt) {
    if (!controller || controller->states.empty()) return;
    if (_bound != controller.get()) {
        Rebind();
        _state = -1;
    }
    // Speed scales the state clocks, the blend and the cycle alike.
    dt *= speed;
    const int picked = Pick();
    if (picked != _state) {
        _from = _state;
        _fromTime = _time;
        _state = picked;
        _time = 0;
        // The first state after binding has nothing to blend from and shows in full at once.
        _blend = _from < 0 ? 1.f : 0.f;
    }
    _time += dt;
    _fromTime += dt;
    if (!controller->restartTrigger.empty())
        if (Parameter* p = Find(controller->restartTrigger); p && p->value != 0) {
            // Clearing the value makes the restart happen once per trigger.
            p->value = 0;
            _cycle = 0;
        }
    float rate = controller->cycleRate *
                 std::clamp(GetFloat(controller->paceParameter) * controller->paceScale, 0.f, 1.f);
    // The multiplier comes after the clamp, so it can push the rate above cycleRate. It counts
    // only once it has been set, since an unset parameter reads as 0 and would stop the cycle.
    if (!controller->paceMultiplier.empty() && HasParameter(controller->paceMultiplier))
        rate *= GetFloat(controller->paceMultiplier);
    // Wrapping keeps the float small enough to stay precise. The limit is 64 whole turns, so a
    // sine of the cycle, or of a half or a quarter of it, does not jump.
    _cycle = std::fmod(_cycle + dt * rate, 2 * glm::pi<float>() * 64);

    // The buffers are members so that their memory is reused from frame to frame.
    std::vector<glm::quat>& rotations = _rotations;
    std::vector<glm::vec3>& offsets = _offsets;
    std::vector<glm::quat>& fromRotations = _fromRotations;
    std::vector<glm::vec3>& fromOffsets = _fromOffsets;
    Sample(_state, _time, rotations, offsets);
    if (_blend < 1) {
        _blend = std::min(1.f, _blend + (controller->blendTime > 0 ? dt / controller->blendTime : 1.f));
        Sample(_from, _fromTime, fromRotations, fromOffsets);
        // Eases in and out: with a blendTime of 0.2 and a first step of 0.05, _blend is 0.25 and
        // the weight 0.0625 * 2.5, about 0.156. At 1 the weight is exactly 1, so the blend ends on
        // the new pose.
        const float w = _blend * _blend * (3 - 2 * _blend);
        for (size_t i = 0; i < rotations.size(); ++i) {
            rotations[i] = glm::slerp(fromRotations[i], rotations[i], w);
            offsets[i] = glm::mix(fromOffsets[i], offsets[i], w);
        }
    }
    for (size_t i = 0; i < _parts.size(); ++i) {
        Object* o = _parts[i].object.Get();
        if (!o) continue;
        // A part already so posed is left alone: what hangs below it keeps its transform.
        const glm::vec3 position = _parts[i].restPosition + offsets[i];
        // The pose's turn is applied within the rest rotation, so poses are written relative to
        // how the part rests.
        const glm::quat rotation = _parts[i].restRotation * rotations[i];
        if (o->LocalPosition() == position && o->LocalRotation() == glm::normalize(rotation)) continue;
        o->SetLocalPose(position, rotation);
    }
}

}  // namespace engine
