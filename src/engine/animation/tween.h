#pragma once
// Tweens run on scaled time, default to OutQuad, read their start value when they begin
// (after any delay), die silently with their target and can be killed by target. Of two tweens on one value
// the later one wins, because tweens run in the order they were made.

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class TweenManager;
class Sequence;

class TweenBase {
public:
    virtual ~TweenBase() = default;

    uint64_t id = 0;
    bool hasTarget = false;
    Ref<Tracked> target;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    /// Of back and elastic eases; 0 keeps the ease's own.
    float overshoot = 0;
    int loops = 1;  ///< -1 loops for ever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;

    bool begun = false;
    bool done = false;
    bool killed = false;
    bool inSequence = false;
    double elapsed = 0;
    int completedLoops = 0;

    /// Total length of one loop of the body.
    virtual double BodyDuration() const { return duration; }
    /// Moves to a time since the body's start (after the delay). True once every loop has ended.
    bool GotoLocal(double local);
    /// Rewinds to before the start, so that a sequence can play it again.
    virtual void Rewind();

protected:
    virtual void Begin() = 0;
    virtual void Apply(float progress) = 0;
    /// Called when a loop ends and another follows.
    virtual void NextLoop() {}
    float Shape(float t) const { return Evaluate(ease, t, overshoot); }
};

template <class V>
struct TweenMath {
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Add(const V& a, const V& d) { return a + d; }
    static V Diff(const V& from, const V& to) { return to - from; }
};
template <>
struct TweenMath<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    static glm::quat Add(const glm::quat& a, const glm::quat& d) { return a * d; }
    static glm::quat Diff(const glm::quat& from, const glm::quat& to) { return glm::inverse(from) * to; }
};

template <class V>
class ValueTween : public TweenBase {
public:
    std::function<V()> get;
    std::function<void(const V&)> set;
    V from{};
    V to{};
    V by{};
    bool relative = false;

protected:
    void Begin() override {
        from = get();
        if (relative) to = TweenMath<V>::Add(from, by);
    }
    void Apply(float progress) override { set(TweenMath<V>::Lerp(from, to, Shape(progress))); }
    void NextLoop() override {
        if (loopType != LoopType::Incremental) return;
        const V step = TweenMath<V>::Diff(from, to);
        from = to;
        to = TweenMath<V>::Add(to, step);
    }
};

/// A handle to a tween or sequence; every call on a tween that has ended does nothing.
class Tween {
public:
    Tween() = default;
    Tween(TweenManager* manager, uint64_t id) : _manager(manager), _id(id) {}

    Tween& SetEase(Ease ease, float overshoot = 0);
    Tween& SetDelay(double seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnComplete(std::function<void()> fn);
    /// Ends it now; with complete, it lands on its end value and calls its completion first.
    void Kill(bool complete = false);
    uint64_t Id() const { return _id; }
    TweenBase* Get() const;

private:
    TweenManager* _manager = nullptr;
    uint64_t _id = 0;
};

/// Tweens played one after another, with gaps and joins. Its own ease is linear.
class Sequence : public TweenBase {
public:
    void Append(std::unique_ptr<TweenBase> tween);
    void Join(std::unique_ptr<TweenBase> tween);
    void Insert(double at, std::unique_ptr<TweenBase> tween);
    void AppendInterval(double seconds) { _cursor += seconds; }
    double BodyDuration() const override;
    void Rewind() override;

protected:
    void Begin() override {}
    void Apply(float progress) override;
    void NextLoop() override;

private:
    struct Item {
        double at = 0;
        std::unique_ptr<TweenBase> tween;
    };
    std::vector<Item> _items;
    double _cursor = 0;
    double _lastAppendAt = 0;
};

/// Builds a sequence: append tweens made by the shortcuts, then Play.
class SequenceBuilder {
public:
    SequenceBuilder(TweenManager& manager, Tween handle, Sequence& sequence)
        : _manager(manager), _handle(handle), _sequence(sequence) {}
    SequenceBuilder& Append(Tween tween);
    SequenceBuilder& Join(Tween tween);
    SequenceBuilder& AppendInterval(double seconds);
    Tween Handle() const { return _handle; }

private:
    TweenManager& _manager;
    Tween _handle;
    Sequence& _sequence;
};

class TweenManager {
public:
    template <class V>
    Tween To(const Tracked* target, std::function<V()> get, std::function<void(const V&)> set, V to,
             double duration) {
        auto t = std::make_unique<ValueTween<V>>();
        t->get = std::move(get);
        t->set = std::move(set);
        t->to = to;
        t->by = to;
        t->duration = duration;
        return Add(std::move(t), target);
    }
    SequenceBuilder NewSequence(const Tracked* target = nullptr);

    /// Advances every tween by the frame's scaled time.
    void Update(double dt);
    /// Kills every tween on target, with their completions when asked.
    int KillTweensOf(const Tracked* target, bool complete = false);
    void KillAll();
    int ActiveCount() const;

    TweenBase* Find(uint64_t id) const;
    /// Takes a tween off the play list so that a sequence can own it.
    std::unique_ptr<TweenBase> Detach(uint64_t id);
    Tween Add(std::unique_ptr<TweenBase> tween, const Tracked* target);
    void Forget(uint64_t id) { _index.erase(id); }
    void Index(TweenBase* tween) { _index[tween->id] = tween; }

private:
    void Finish(TweenBase& t);
    std::vector<std::unique_ptr<TweenBase>> _tweens;
    std::unordered_map<uint64_t, TweenBase*> _index;
    uint64_t _nextId = 0;
    int _updating = 0;
};

}  // namespace engine
