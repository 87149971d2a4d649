#pragma once
// The store's in-app review: a request for the review flow made in the background, then the flow itself. Each
// step completes later, with or without an error; the caller polls it from its routine.

#include <memory>

namespace engine::device {

/// One step of the review, done some time after it was asked for.
class ReviewOperation {
public:
    virtual ~ReviewOperation() = default;
    virtual bool IsDone() const = 0;
    /// Meaningful once done.
    virtual bool Failed() const = 0;
};

class StoreReviewService {
public:
    virtual ~StoreReviewService() = default;
    /// Asks the store for a review flow; its info is what LaunchReviewFlow needs.
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow() = 0;
};

}  // namespace engine::device
