/*
 * Plays tweens by turning elapsed time into loops and progress. TweenManager owns the top-level
 * tweens and its Update passes each one's time after the delay to GotoLocal, which calls Begin
 * once, then Apply and NextLoop. A Sequence does the same for the children it owns, from its own
 * position. Handles hold only an id and look the tween up on each call. Ending a tween just sets a
 * flag; the outermost Update frees it afterwards, so callbacks may add or kill tweens while it
 * runs.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"

namespace engine {

namespace {
void Call(const std::function<void()>& fn, const TweenBase& t) {
    // Calling an empty std::function would throw.
    if (!fn) return;
    Guard(t.hasTarget ? t.target.Get() : nullptr, fn);
}
}  // namespace

bool TweenBase::GotoLocal(double local) {
    if (done) return true;
    if (local < 0) return false;
    if (!begun) {
        // Begin reads the start value, so it must run once per play; only Rewind allows it again.
        begun = true;
        Begin();
    }
    const double body = BodyDuration();
    // A body without length would divide by zero below, so it lands on its end at once, whatever
    // its loop count.
    if (body <= 0) {
        Apply(1);
        done = true;
        return true;
    }
    const int reached = static_cast<int>(std::floor(local / body));
    // A long step may cross several loops, and each must land on its end before NextLoop. With a
    // body of 2 and 3 loops, local 5 lands twice and then applies (5 - 4) / 2 = 0.5; local 6 ends
    // it.
    while (completedLoops < reached && (loops < 0 || completedLoops < loops)) {
        // Odd loops of a yoyo run from 1 to 0, so they land on 0.
        const bool backwards = loopType == LoopType::Yoyo && completedLoops % 2 == 1;
        Apply(backwards ? 0.f : 1.f);
        ++completedLoops;
        if (loops >= 0 && completedLoops >= loops) {
            done = true;
            return true;
        }
        NextLoop();
    }
    double t = (local - completedLoops * body) / body;
    t = std::clamp(t, 0.0, 1.0);
    if (loopType == LoopType::Yoyo && completedLoops % 2 == 1) t = 1 - t;
    Apply(static_cast<float>(t));
    return false;
}

void TweenBase::Rewind() {
    begun = false;
    done = false;
    completedLoops = 0;
}

// --- Sequence

void Sequence::Insert(double at, std::unique_ptr<TweenBase> tween) {
    tween->inSequence = true;
    _items.push_back({at, std::move(tween)});
}

// The start is kept for Join and the cursor moves past all loops: delay 0.5, duration 1 and 2
// loops add 2.5. An endless child counts as one loop.
void Sequence::Append(std::unique_ptr<TweenBase> tween) {
    const double length = tween->delay + tween->BodyDuration() * std::max(1, tween->loops);
    _lastAppendAt = _cursor;
    Insert(_cursor, std::move(tween));
    _cursor += length;
}

void Sequence::Join(std::unique_ptr<TweenBase> tween) {
    const double end = _lastAppendAt + tween->delay + tween->BodyDuration() * std::max(1, tween->loops);
    Insert(_lastAppendAt, std::move(tween));
    // The longer one decides where the next Append starts: a 3-second join on a 1-second tween
    // moves it from 1 to 3.
    _cursor = std::max(_cursor, end);
}

double Sequence::BodyDuration() const {
    // Starting from the cursor keeps a trailing interval in the length.
    double end = _cursor;
    for (const Item& i : _items)
        end = std::max(end, i.at + i.tween->delay + i.tween->BodyDuration() * std::max(1, i.tween->loops));
    return end;
}

void Sequence::Apply(float progress) {
    // Progress is used without Shape, so an ease set on the sequence changes nothing.
    const double position = progress * BodyDuration();
    for (Item& item : _items) {
        TweenBase& child = *item.tween;
        if (child.hasTarget && !child.target) child.done = true;  // its target is gone: it ends quietly
        if (!child.done && position >= item.at + child.delay) {
            // The manager no longer sees the children, so their completions are called here.
            if (child.GotoLocal(position - item.at - child.delay)) Call(child.onComplete, child);
        }
    }
}

void Sequence::NextLoop() {
    for (Item& item : _items) {
        TweenBase& child = *item.tween;
        if (loopType == LoopType::Incremental) {
            child.Rewind();  // begins again from where it stands
        } else {
            // begun stays set, so the child does not read its start value again.
            child.done = false;
            child.completedLoops = 0;
        }
    }
}

void Sequence::Rewind() {
    TweenBase::Rewind();
    // Children left done would be skipped when the sequence plays again.
    for (Item& item : _items) item.tween->Rewind();
}

// --- Handle

TweenBase* Tween::Get() const {
    return _manager ? _manager->Find(_id) : nullptr;
}
Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (TweenBase* t = Get()) {
        t->ease = ease;
        t->overshoot = overshoot;
    }
    return *this;
}
// Update subtracts the delay from elapsed on each call, so changing it on a running tween shifts
// its position.
Tween& Tween::SetDelay(double seconds) {
    if (TweenBase* t = Get()) t->delay = seconds;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenBase* t = Get()) {
        t->loops = loops;
        t->loopType = type;
    }
    return *this;
}
// Must be set before the tween begins, because Begin is where the flag is read and the end value
// worked out.
Tween& Tween::SetRelative(bool relative) {
    TweenBase* t = Get();
    if (!t) return *this;
    // Each value tween type carries its own flag; try the common ones.
    if (auto* f = dynamic_cast<ValueTween<float>*>(t)) f->relative = relative;
    if (auto* v2 = dynamic_cast<ValueTween<glm::vec2>*>(t)) v2->relative = relative;
    if (auto* v3 = dynamic_cast<ValueTween<glm::vec3>*>(t)) v3->relative = relative;
    if (auto* v4 = dynamic_cast<ValueTween<glm::vec4>*>(t)) v4->relative = relative;
    if (auto* q = dynamic_cast<ValueTween<glm::quat>*>(t)) q->relative = relative;
    return *this;
}
// Holds a single callback; a second call replaces the first.
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenBase* t = Get()) t->onComplete = std::move(fn);
    return *this;
}
void Tween::Kill(bool complete) {
    TweenBase* t = Get();
    if (!t || t->killed || t->inSequence) return;
    if (complete && !t->done) {
        // An endless tween finishes the loop it is in: after 4 completed loops it ends with the
        // fifth.
        if (t->loops < 0) t->loops = t->completedLoops + 1;
        // The small extra keeps rounding from leaving the last loop just short of its end.
        t->GotoLocal(std::max(1, t->loops) * t->BodyDuration() + 1e-9);
        Call(t->onComplete, *t);
    }
    t->killed = true;
}

// --- Sequence builder

SequenceBuilder& SequenceBuilder::Append(Tween tween) {
    // A tween that has begun or is gone yields null and is left out. Set its ease, delay and loops
    // before this, since its handle finds nothing afterwards.
    if (auto t = _manager.Detach(tween.Id())) _sequence.Append(std::move(t));
    return *this;
}
SequenceBuilder& SequenceBuilder::Join(Tween tween) {
    if (auto t = _manager.Detach(tween.Id())) _sequence.Join(std::move(t));
    return *this;
}
SequenceBuilder& SequenceBuilder::AppendInterval(double seconds) {
    _sequence.AppendInterval(seconds);
    return *this;
}
// --- Manager

Tween TweenManager::Add(std::unique_ptr<TweenBase> tween, const Tracked* target) {
    // Ids start at 1, so the 0 of a default handle matches no tween.
    tween->id = ++_nextId;
    // Tells a tween made without a target from one whose target has gone.
    tween->hasTarget = target != nullptr;
    tween->target = Ref<Tracked>(const_cast<Tracked*>(target));
    TweenBase* raw = tween.get();
    _index[raw->id] = raw;
    _tweens.push_back(std::move(tween));
    return Tween(this, raw->id);
}

SequenceBuilder TweenManager::NewSequence(const Tracked* target) {
    auto seq = std::make_unique<Sequence>();
    seq->ease = Ease::Linear;
    // The object stays put when its pointer moves into the manager, but the builder's reference
    // lasts only as long as the manager keeps the sequence. Fill it before the next Update, which
    // ends an empty one.
    Sequence& ref = *seq;
    Tween handle = Add(std::move(seq), target);
    return SequenceBuilder(*this, handle, ref);
}

TweenBase* TweenManager::Find(uint64_t id) const {
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : it->second;
}

std::unique_ptr<TweenBase> TweenManager::Detach(uint64_t id) {
    for (auto& t : _tweens)
        if (t && t->id == id && !t->begun) {
            // The emptied slot stays in the list, so a running Update keeps its indices; its sweep
            // removes the slot.
            std::unique_ptr<TweenBase> owned = std::move(t);
            _index.erase(id);
            return owned;
        }
    return nullptr;
}

void TweenManager::Update(double dt) {
    ++_updating;
    // Tweens added by callbacks during this pass wait for the next Update.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenBase* t = _tweens[i].get();
        if (!t || t->killed || t->done) continue;
        if (t->hasTarget && !t->target) {
            t->killed = true;  // its target is gone: end quietly
            continue;
        }
        t->elapsed += dt;
        if (t->elapsed < t->delay) continue;
        bool finished = false;
        // A getter or setter that throws ends its tween, not the frame.
        if (!Guard(t->hasTarget ? t->target.Get() : nullptr,
                   [&] { finished = t->GotoLocal(t->elapsed - t->delay); })) {
            t->killed = true;
            continue;
        }
        if (finished) Call(t->onComplete, *t);
    }
    --_updating;
    // A callback may call Update again; sweeping only at the outermost level keeps the tweens of
    // the outer loop alive.
    if (_updating == 0) {
        for (auto& t : _tweens)
            if (t && (t->killed || t->done)) {
                _index.erase(t->id);
                t.reset();
            }
        std::erase_if(_tweens, [](const std::unique_ptr<TweenBase>& t) { return !t; });
    }
}

int TweenManager::KillTweensOf(const Tracked* target, bool complete) {
    int killed = 0;
    // Goes by index because a completion may add tweens and reallocate the list. Children of a
    // sequence are not in it, so only the sequence's own target counts.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        TweenBase* t = _tweens[i].get();
        if (!t || t->killed || !t->hasTarget || t->target.Get() != target) continue;
        Tween(this, t->id).Kill(complete);
        ++killed;
    }
    return killed;
}

// Calls no completions; the tweens stop counting as active at once and are freed by the next
// Update.
void TweenManager::KillAll() {
    for (auto& t : _tweens)
        if (t) t->killed = true;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    // Tweens still in their delay count, and a sequence counts as one.
    for (const auto& t : _tweens) n += (t && !t->killed && !t->done) ? 1 : 0;
    return n;
}

}  // namespace engine
