/*
 * Plays a store review as two steps that finish by the clock alone. Both requests go through Step,
 * which logs the action and returns an operation with its own copy of the clock and its finish
 * time. A step asked for at 10.0 is done from 10.3 on.
 */
#include "engine/device/local_store_review.h"

#include <fmt/format.h>

#include "engine/device/event_log.h"

namespace engine::device {

namespace {
class TimedStep : public ReviewOperation {
public:
    TimedStep(std::function<double()> now, double doneAt) : _now(std::move(now)), _doneAt(doneAt) {}
    bool IsDone() const override { return _now() >= _doneAt; }
    bool Failed() const override { return false; }

private:
    std::function<double()> _now;
    double _doneAt;
};
}  // namespace

LocalStoreReview::LocalStoreReview(std::shared_ptr<EventLog> log, std::function<double()> now)
    : _log(std::move(log)), _now(std::move(now)) {}

std::shared_ptr<ReviewOperation> LocalStoreReview::Step(const char* action) {
    // The action goes into the JSON unescaped, so it must be a plain word like the two passed
    // below.
    if (_log) _log->Write(fmt::format(R"({{"service":"review","name":"{}"}})", action));
    return std::make_shared<TimedStep>(_now, _now() + kStepSeconds);
}

std::shared_ptr<ReviewOperation> LocalStoreReview::RequestReviewFlow() {
    return Step("request");
}

std::shared_ptr<ReviewOperation> LocalStoreReview::LaunchReviewFlow() {
    return Step("launch");
}

}  // namespace engine::device
