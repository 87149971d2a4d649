#pragma once
// An error ends one callback, not the game: every callback the engine makes passes through Guard.

#include <exception>
#include <functional>
#include <string>

namespace engine {

class Tracked;

/// Counts and prints the errors that escaped a callback in this run of the app.
class ErrorLog {
public:
    /// Prints "error: unhandled in <where>: <what>" and counts it.
    static void Unhandled(const std::string& where, const std::string& what);
    static int Count();
    static void ResetCount();
    /// Where lines go; tests capture them. The default writes to stderr.
    static void SetSink(std::function<void(const std::string&)> sink);
};

std::string DescribeCurrentException();

/// Runs fn; an exception it throws is reported against the owner's path and swallowed. True when it ran
/// cleanly.
template <class Fn>
bool Guard(const Tracked* owner, Fn&& fn);
bool GuardPath(const std::string& where, const std::function<void()>& fn);

}  // namespace engine

#include "engine/core/ref.h"

namespace engine {

template <class Fn>
bool Guard(const Tracked* owner, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        ErrorLog::Unhandled(owner ? owner->DebugPath() : std::string("engine"), DescribeCurrentException());
        return false;
    }
}

}  // namespace engine
