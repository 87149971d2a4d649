/*
 * Runs coroutines piecemeal from the frame loop. Each started routine owns one RoutineState, which
 * the scheduler and every nested coroutine frame share through their promises. An awaiter only
 * records in that state what is being waited for; the scheduler polls these records and resumes
 * the innermost frame, leaf, once the wait is over. Stopping goes through Drop, which puts off
 * destroying a routine that is executing, and Compact, which shrinks the list only while nothing
 * is being resumed.
 */
#include "engine/scene/routine.h"

#include "engine/core/errors.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Frames of 1/60 s add up to a hair under whole numbers; a wait that is due should not slip a frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// A finished nested routine passes control straight back to the one awaiting it, in the same
// frame. With no continuation this is the top routine, and the no-op handle returns control to
// Resume, which cleans up.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // Without this, the next resume would go to a frame that has already ended.
        p.state->leaf = p.continuation;
        return p.continuation;
    }
    p.state->finished = true;
    return std::noop_coroutine();
}

// The child joins its parent's state and starts at once, since the returned handle is resumed
// next. If A awaits B and B awaits C, top stays A while leaf is C, so a due wait resumes C alone.
Routine::Handle Routine::await_suspend(Handle parent) noexcept {
    RoutineState* state = parent.promise().state;
    _handle.promise().state = state;
    _handle.promise().continuation = parent;
    state->leaf = _handle;
    return _handle;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = RoutineScheduler::CurrentState(h);
    s.wait = RoutineWait::NextFrame;
    // A wait begun in frame 10 is due from frame 11, so the ResumeFrame pass of frame 10 leaves it
    // alone.
    s.yieldFrame = World::Current().GetTime().frameCount;
}

void Seconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = RoutineScheduler::CurrentState(h);
    s.wait = RoutineWait::Seconds;
    s.wakeAt = World::Current().GetTime().time + seconds;
    s.yieldFrame = World::Current().GetTime().frameCount;
}

void NextFixedStep::await_suspend(Routine::Handle h) const noexcept {
    RoutineState& s = RoutineScheduler::CurrentState(h);
    s.wait = RoutineWait::FixedStep;
    s.yieldFrame = World::Current().GetTime().frameCount;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineState& s = RoutineScheduler::CurrentState(h);
    s.wait = RoutineWait::Until;
    // Reached only when await_ready found the condition false. The state keeps it from here on,
    // and Resume drops it.
    s.until = std::move(condition);
    s.yieldFrame = World::Current().GetTime().frameCount;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& s : _states)
        if (s->top && !s->running) {
            s->top.destroy();
            s->top = {};
        }
    _states.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++_nextId;
    state->owner = Ref<Behaviour>(&owner);
    state->top = routine.Release();
    state->leaf = state->top;
    state->top.promise().state = state.get();
    // The state lives on the heap, so this reference holds even if the first step starts more
    // routines and _states reallocates.
    RoutineState& s = *state;
    _states.push_back(std::move(state));
    // Copied out first, because Compact may free the state of a routine that ended in its first
    // step.
    const RoutineHandle handle{s.id};
    Resume(s);
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
    // Cleared before resuming, as the coroutine's next awaiter writes its own wait into the same
    // state.
    s.wait = RoutineWait::None;
    s.until = nullptr;
    s.running = true;
    ++_resuming;
    s.leaf.resume();
    --_resuming;
    s.running = false;
    // Only an error that left the top routine is logged. One from a nested routine is rethrown in
    // its parent by await_resume and can be caught there.
    if (s.finished && s.top && s.top.promise().error) {
        std::exception_ptr error = s.top.promise().error;
        try {
            std::rethrow_exception(error);
        } catch (...) {
            Behaviour* owner = s.owner.Get();
            ErrorLog::Unhandled(owner ? owner->DebugPath() : "routine", DescribeCurrentException());
        }
    }
    if (s.finished || s.stopped) Drop(s);
}

void RoutineScheduler::Drop(RoutineState& s) {
    if (s.running) {
        s.stopped = true;  // destroyed once it suspends
        return;
    }
    // A nested Routine awaited as a temporary or a local lives in its parent's frame, so
    // destroying the top frame destroys it too.
    if (s.top) s.top.destroy();
    s.top = {};
    s.leaf = {};
    s.stopped = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& s : _states)
        if (s->id == handle.id && !s->stopped) Drop(*s);
    Compact();
}

// Owners are matched through their Ref, so this must run before the behaviour is untracked and its
// Refs go null.
void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& s : _states)
        if (!s->stopped && s->owner.Get() == &owner) Drop(*s);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& s : _states)
        if (s->id == handle.id) return !s->stopped && !s->finished;
    return false;
}

void RoutineScheduler::ResumeFrame() {
    const Time& time = World::Current().GetTime();
    // Routines started during the pass have already run their first step, so they wait for a later
    // pass. Raising _resuming keeps Compact from shifting the indices meanwhile.
    const size_t count = _states.size();
    ++_resuming;
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *_states[i];
        if (s.stopped || s.finished || s.running) continue;
        if (!s.owner) {
            Drop(s);
            continue;
        }
        bool due = false;
        switch (s.wait) {
            case RoutineWait::NextFrame:
                due = time.frameCount > s.yieldFrame;
                break;
            case RoutineWait::Seconds:
                due = time.time + kTimeEpsilon >= s.wakeAt;
                break;
            case RoutineWait::Until: {
                // Stays false if the condition does not run to its end, so the routine goes on
                // waiting.
                bool ok = false;
                Guard(s.owner.Get(), [&] { ok = s.until && s.until(); });
                due = ok;
                break;
            }
            default:
                break;
        }
        if (due) Resume(s);
    }
    --_resuming;
    Compact();
}

void RoutineScheduler::ResumeFixed() {
    // Each state is visited once per step: a routine that awaits NextFixedStep again here resumes
    // in the following step, which may belong to the same frame.
    const size_t count = _states.size();
    ++_resuming;
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *_states[i];
        if (s.stopped || s.finished || s.running || s.wait != RoutineWait::FixedStep) continue;
        if (!s.owner) {
            Drop(s);
            continue;
        }
        Resume(s);
    }
    --_resuming;
    Compact();
}

void RoutineScheduler::Compact() {
    if (_resuming > 0) return;
    std::erase_if(_states, [](const std::unique_ptr<RoutineState>& s) { return s->stopped && !s->running; });
}

}  // namespace engine
