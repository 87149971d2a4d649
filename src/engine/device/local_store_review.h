#pragma once
// There is no store here: the review completes without an error a moment after it is asked for and shows
// nothing. Each step is written to the events file, so that a test can see it happen.

#include <functional>
#include <memory>

#include "engine/device/store_review.h"

namespace engine::device {

class EventLog;

class LocalStoreReview : public StoreReviewService {
public:
    /// How long each step takes, in seconds of `now`.
    static constexpr double kStepSeconds = 0.3;

    LocalStoreReview(std::shared_ptr<EventLog> log, std::function<double()> now);
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow() override;

private:
    std::shared_ptr<ReviewOperation> Step(const char* action);

    std::shared_ptr<EventLog> _log;
    std::function<double()> _now;
};

}  // namespace engine::device
