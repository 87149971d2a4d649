#pragma once
// Named parameters that pick a pose written in code, blended over a short time whenever the pick changes.
// A pose sets local rotations and offsets of named parts under the animator (a person's hips, arms, legs);
// the controller, shared by every animator of a kind, says which parts there are, which poses, and which
// parameters select each one. Only animators with something drawn are posed.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

class Animator;

/// What a pose is evaluated with, and what it writes.
class PoseContext {
public:
    /// Seconds since this pose was picked.
    float time = 0;
    /// The animator's cycle in radians; it advances with the pace.
    float cycle = 0;
    /// The controller's pace parameter, scaled and clamped to 0-1.
    float pace = 0;
    const Animator* animator = nullptr;

    /// Turns a part from its rest by Euler degrees.
    void Rotate(std::string_view part, const glm::vec3& euler);
    /// Moves a part from its rest.
    void Move(std::string_view part, const glm::vec3& offset);
    /// A part's rest position in its parent.
    glm::vec3 Rest(std::string_view part) const;

private:
    friend class Animator;
    int Index(std::string_view part) const;
    const std::vector<std::string>* _names = nullptr;
    const std::vector<glm::vec3>* _rest = nullptr;
    std::vector<glm::quat>* _rotations = nullptr;
    std::vector<glm::vec3>* _offsets = nullptr;
    std::vector<const char*>* _seen = nullptr;
    std::vector<glm::vec3>* _lastEuler = nullptr;
    std::vector<glm::quat>* _lastTurn = nullptr;
};

using PoseFunction = std::function<void(PoseContext&)>;

struct AnimatorCondition {
    enum class Test { True, False, Equals, NotEquals, Greater, Less };
    std::string parameter;
    Test test = Test::True;
    float value = 0;
};

struct AnimatorState {
    std::string name;
    PoseFunction pose;
    /// All must hold for this state to be picked; states are tried in order and the last one is the fallback.
    /// A trigger tested True is used up when its state is picked.
    std::vector<AnimatorCondition> when;
};

struct AnimatorController {
    std::vector<std::string> parts;
    std::vector<AnimatorState> states;
    float blendTime = 0.2f;
    /// A float parameter that sets the pace (times paceScale, clamped to 0-1) and, with cycleRate radians a
    /// second at full pace, how fast the cycle turns; a second one multiplies the turning when present.
    std::string paceParameter;
    std::string paceMultiplier;
    float paceScale = 1;
    float cycleRate = 9;
    /// A trigger that restarts the cycle.
    std::string restartTrigger;
};

class Animator : public Behaviour {
public:
    std::shared_ptr<const AnimatorController> controller;
    /// Playback speed.
    float speed = 1;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    const std::string& CurrentState() const;
    /// Finds the parts again (after the body under the animator changed).
    void Rebind();
    /// Advances by dt and poses the parts, drawn or not.
    void Evaluate(float dt);
    /// Something under the animator is drawn.
    bool IsDrawn() const;

private:
    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    struct Part {
        Ref<Object> object;
        glm::vec3 restPosition{0};
        glm::quat restRotation{1, 0, 0, 0};
    };
    void OnEnable() override;
    void OnDisable() override;
    Parameter* Find(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    Parameter& Slot(std::string_view name);
    bool Holds(const AnimatorCondition& c) const;
    int Pick();
    void Sample(int state, float time, std::vector<glm::quat>& rotations,
                std::vector<glm::vec3>& offsets) const;

    std::vector<Parameter> _parameters;
    std::vector<Part> _parts;
    std::vector<glm::vec3> _rest;
    /// Where each part's name was last passed to a pose, to find it again at once.
    mutable std::vector<const char*> _seen;
    /// The last turn each part was given in degrees and as a quaternion: most poses repeat theirs.
    mutable std::vector<glm::vec3> _lastEuler;
    mutable std::vector<glm::quat> _lastTurn;
    std::vector<Ref<Behaviour>> _renderers;
    const AnimatorController* _bound = nullptr;
    int _state = -1, _from = -1;
    float _time = 0, _fromTime = 0, _blend = 1, _cycle = 0;
    // Scratch for each evaluation, kept to spare the allocations.
    std::vector<glm::quat> _rotations, _fromRotations;
    std::vector<glm::vec3> _offsets, _fromOffsets;
};

}  // namespace engine
