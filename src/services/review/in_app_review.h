#pragma once
// Asks for a store rating in two steps: the game's own five-star prompt first, and only for a rating of
// minimalRatingToShowNativeWindow or more the store's review, requested in the background when the prompt
// opened. One prompt runs at a time.

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine::device {
class ReviewOperation;
}

class InAppReview : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    bool debug = false;
    int minimalRatingToShowNativeWindow = 4;

    bool LastPreheatResult() const { return _lastPreheatResult; }
    bool LastShowResult() const { return _lastShowResult; }
    int LastRating() const { return _lastRating; }
    /// True while a prompt runs or its background request has not ended.
    bool IsBusy() const { return _showStated || _preheatStarted; }

    static InAppReview* Instance();

    /// Opens a prompt unless one is running; the callback runs when it ends with a rating.
    void Show(Callback callback = {});

private:
    void Awake() override;
    void OnDestroy() override;
    engine::Routine Preheat();
    engine::Routine ShowStoreReview(Callback callback);
    void OnRating(int rating, Callback callback);
    void OnSkip();
    void Debug(const std::string& line) const;
    void RemoveHandlers();

    bool _lastPreheatResult = false;
    bool _lastShowResult = false;
    int _lastRating = -1;
    bool _preheatStarted = false;
    bool _showStated = false;
    /// The background request's result; used once.
    std::shared_ptr<engine::device::ReviewOperation> _reviewInfo;
    engine::SubscriptionId _skipHandler{}, _ratingHandler{};
};

/// The hook that scene events call to open the prompt. Given a number of opened rooms, it also offers the
/// prompt by itself, once in the life of the profile: when a room bought in play brings the opened rooms to
/// that number.
class InAppReviewTrigger : public engine::Behaviour {
public:
    /// Set when the prompt has been offered on the opened rooms.
    static constexpr const char* kOfferedKey = "InAppReviewOfferedOnRooms";

    // Set by the scene.
    /// 0: only scene events open the prompt.
    int offerAtOpenedRooms = 0;

    void Show();

private:
    void Awake() override;
    void OnDestroy() override;
    void OnRoomBought();
};
