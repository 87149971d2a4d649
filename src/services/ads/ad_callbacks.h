#pragma once
// One-shot callbacks of the advert controllers: each runs at most once and is cleared before it runs.

#include <functional>

namespace Kelvane {

inline void RunOnce(std::function<void()>& callback) {
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

}  // namespace Kelvane
