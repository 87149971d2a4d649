#pragma once
// Routines are coroutines run on a behaviour. The first step runs inside the starting call; a routine dies
// when its object is deactivated or destroyed, survives its behaviour being disabled, and may be stopped or
// replaced from inside. Write them as functions or members taking their arguments by value: g++ 12 frees a
// capturing lambda twice when it is written inside a co_await expression.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> continuation;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = o._handle;
            o._handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

    // Awaiting another routine runs it to its end as a step of this one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

/// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class RoutineWait { None, NextFrame, Seconds, FixedStep, Until };

struct RoutineState {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine::Handle top;
    Routine::Handle leaf;
    RoutineWait wait = RoutineWait::None;
    double wakeAt = 0;
    int64_t yieldFrame = 0;
    std::function<bool()> until;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

/// Runs every routine of one World.
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    /// Resumes the routines whose frame wait is over.
    void ResumeFrame();
    /// Resumes the routines waiting for a physics step.
    void ResumeFixed();
    size_t Count() const { return _states.size(); }
    void Clear();

    static RoutineState& CurrentState(Routine::Handle h) { return *h.promise().state; }

private:
    void Resume(RoutineState& state);
    void Drop(RoutineState& state);
    void Compact();
    std::vector<std::unique_ptr<RoutineState>> _states;
    uint64_t _nextId = 0;
    int _resuming = 0;
};

// What a routine can wait for.

/// The next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Seconds of scaled game time.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// The next physics step, after its simulation and trigger callbacks.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Until the condition holds, tested once a frame. Name the condition before awaiting it.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace engine
