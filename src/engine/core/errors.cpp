/*
 * Counts the errors that escape callbacks and turns each into one line for the sink or stderr.
 */
#include "engine/core/errors.h"

#include <cstdio>

namespace engine {

namespace {
int errorCount = 0;
std::function<void(const std::string&)> errorSink;
}  // namespace

void ErrorLog::Unhandled(const std::string& where, const std::string& what) {
    ++errorCount;
    std::string line = "error: unhandled in " + where + ": " + what;
    if (errorSink) {
        errorSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

int ErrorLog::Count() {
    return errorCount;
}
void ErrorLog::ResetCount() {
    errorCount = 0;
}
void ErrorLog::SetSink(std::function<void(const std::string&)> sink) {
    errorSink = std::move(sink);
}

std::string DescribeCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type, so call this only while one is
        // being handled; otherwise the bare throw terminates the program.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool GuardPath(const std::string& where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        // With where "load" and a std::runtime_error("bad"), the line is "error: unhandled in
        // load: bad".
        ErrorLog::Unhandled(where, DescribeCurrentException());
        return false;
    }
}

}  // namespace engine
