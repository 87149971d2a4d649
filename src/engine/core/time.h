#pragma once
// Game time, in double precision: an idle game runs for days.

#include <chrono>
#include <cstdint>

namespace engine {

struct Time {
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameTime = 0.1;

    double timeScale = 1.0;
    double deltaTime = 0;          ///< scaled, capped
    double unscaledDeltaTime = 0;  ///< capped
    double time = 0;               ///< scaled time since start
    double unscaledTime = 0;
    double fixedTime = 0;
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;

    /// The frame time a callback should use: the fixed step inside physics, the frame's otherwise.
    double Delta() const { return inFixedStep ? kFixedStep * timeScale : deltaTime; }
};

/// The wall clock and time zone, injectable so that a run can be repeated.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// Seconds since the Unix epoch, UTC.
    virtual double NowUtc() const;
    /// Offset of local time from UTC at the given instant, in seconds.
    virtual int64_t UtcOffsetSeconds(double utcSeconds) const;
    double NowLocal() const { return NowUtc() + static_cast<double>(UtcOffsetSeconds(NowUtc())); }
};

/// A clock for tests and playtests: set by hand, with a fixed offset.
class ManualClock : public WallClock {
public:
    explicit ManualClock(double utcSeconds = 1.8e9, int64_t offsetSeconds = 0)
        : _now(utcSeconds), _offset(offsetSeconds) {}
    double NowUtc() const override { return _now; }
    int64_t UtcOffsetSeconds(double) const override { return _offset; }
    void Set(double utcSeconds) { _now = utcSeconds; }
    void Advance(double seconds) { _now += seconds; }
    void SetOffset(int64_t seconds) { _offset = seconds; }

private:
    double _now;
    int64_t _offset;
};

}  // namespace engine
