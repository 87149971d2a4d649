/*
 * Runs one rating prompt from its showing to its end. Showing it resets the controls, star taps
 * store a zero-based rating and redraw the gold stars, and the rate button plays the face before
 * the rating is reported after a delay. The flag _answered ties the endings together: the rate and
 * put-off paths set it before they hide, so that OnEndHide does not report a put-off on top of
 * their own event.
 */
#include "ui/overlays/in_app_review_overlay.h"

#include <algorithm>
#include "engine/animation/tweens.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "framework/delayed/zel_delayed.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr float kPopStart = .01f;
constexpr float kPulseScale = 1.05f;
constexpr double kPulseSeconds = 1, kPulseDelay = .2;
constexpr float kMaybeLaterDelay = 3;
constexpr double kMaybeLaterPop = .3, kMaybeLaterShrink = .25;
constexpr double kStarPop = .5;
constexpr float kStarOvershoot = 1.2f;
constexpr double kFaceFade = .25, kFacePop = .3, kFaceRise = 1.1;
constexpr float kFaceRiseTo = 400;
constexpr float kRatingDelay = 1.25f;

/// The face fades as a whole, its outline with it.
engine::CanvasGroup& GroupOf(engine::Object& face) {
    // The group is added on first use, so the scene need not supply one, and later calls find the
    // same one.
    auto* group = face.GetComponent<engine::CanvasGroup>();
    return group ? *group : face.AddComponent<engine::CanvasGroup>();
}

// The tween belongs to the group, not to the face object, so killing the face's tweens does not
// stop a fade. The lambdas check the reference because the group may be destroyed while the tween
// runs.
engine::Tween Fade(engine::Object& face, float to, double seconds) {
    engine::Ref<engine::CanvasGroup> group(&GroupOf(face));
    return engine::tweens::Float(
        *group, [group] { return group ? group->alpha : 0.f; },
        [group](const float& a) {
            if (group) group->alpha = a;
        },
        to, seconds);
}
}  // namespace

void InAppReviewOverlay::Start() {
    if (_smileImage) _smileStartPos = _smileImage->GetObject().LocalPosition();
}

void InAppReviewOverlay::OnStartShow() {
    UIController::OnStartShow();
    // Every prompt starts afresh, whatever the last one was left at.
    _lastRating = -1;
    // Arms OnEndHide: from here on, a hide without an answer counts as a put-off.
    _answered = false;
    if (_smileImage) {
        engine::Object& face = _smileImage->GetObject();
        // Movement and scale run on the object and the fade on its group, so both need killing, or
        // a leftover tween would fight the reset.
        engine::tweens::Kill(face);
        engine::tweens::Kill(GroupOf(face));
        face.SetLocalPosition(_smileStartPos);
        face.SetActive(false);
    }
    if (_rateButton) {
        engine::Object& rate = _rateButton->GetObject();
        _rateButton->interactable = true;
        engine::tweens::Kill(rate);
        // The pulse swings between the scale it starts from and 1.05. Without this reset, a pulse
        // killed halfway would leave a larger starting scale for the next one.
        rate.SetLocalScale(1);
        engine::tweens::LocalScale(rate, glm::vec3(kPulseScale), kPulseSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(kPulseDelay);
    }
    if (_maybeLaterButton) {
        engine::Object& later = _maybeLaterButton->GetObject();
        _maybeLaterButton->interactable = true;
        engine::tweens::Kill(later);
        later.SetActive(false);
        engine::Ref<engine::Object> laterRef(&later);
        // The button stays hidden for 3 seconds, then pops in over .3. It is checked again at that
        // point, as it may be gone by then.
        Zelmora::Core::ZelDelayed::Call(this, kMaybeLaterDelay, [laterRef] {
            if (!laterRef) return;
            laterRef->SetLocalScale(kPopStart);
            laterRef->SetActive(true);
            engine::tweens::LocalScale(*laterRef, glm::vec3(1), kMaybeLaterPop);
        });
    }
    for (const auto& star : _goldStars)
        if (star) star->SetActive(false);
}

// Takes a zero-based star: tapping the third passes 2, lights stars 0 to 2 and later reports 3.
// Tapping a lower star afterwards puts out those above it, and each tap replays the pop of the
// stars that stay lit.
void InAppReviewOverlay::OnStarTapped(int star) {
    _lastRating = star;
    for (int k = 0; k < kStars; ++k) {
        engine::Object* gold = _goldStars[static_cast<size_t>(k)].Get();
        if (!gold) continue;
        engine::tweens::Kill(*gold);
        if (k > star) {
            gold->SetActive(false);
            continue;
        }
        gold->SetLocalScale(kPopStart);
        gold->SetActive(true);
        engine::tweens::LocalScale(*gold, glm::vec3(1), kStarPop)
            .SetEase(engine::Ease::OutElastic, kStarOvershoot);
    }
}

void InAppReviewOverlay::OnRateTapped() {
    // Without a star there is nothing to report, so a toast asks for one and the prompt stays open
    // with its buttons usable.
    if (_lastRating == -1) {
        if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i())
            screens->ShowUI<NotifyOverlay>().SetText(engine::Localization::Translate("notify_tapOnStar"));
        return;
    }
    // Disabled before the delayed report is set up, so that a second tap cannot schedule another.
    if (_rateButton) _rateButton->interactable = false;
    if (_maybeLaterButton) {
        _maybeLaterButton->interactable = false;
        engine::tweens::LocalScale(_maybeLaterButton->GetObject(), glm::vec3(kPopStart), kMaybeLaterShrink);
    }
    if (_smileImage) {
        engine::Text& face = *_smileImage;
        face.SetText(_smiles[static_cast<size_t>(std::clamp(_lastRating, 0, kStars - 1))]);
        engine::Object& faceObject = face.GetObject();
        faceObject.SetLocalScale(kPopStart);
        // Made transparent and tiny before it is activated, so that the face does not flash at
        // full size.
        GroupOf(faceObject).alpha = 0;
        faceObject.SetActive(true);
        Fade(faceObject, 1, kFaceFade);
        engine::tweens::LocalScale(faceObject, glm::vec3(1), kFacePop);
        engine::Ref<engine::Object> faceRef(&faceObject);
        const glm::vec3 up{_smileStartPos.x, kFaceRiseTo, _smileStartPos.z};
        // The rise takes 1.1 s and the fade-out would run until 1.35 s, so the hide requested at
        // 1.25 s begins while the face is still fading.
        engine::tweens::LocalMove(faceObject, up, kFaceRise)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([faceRef] {
                if (faceRef) Fade(*faceRef, 0, kFaceFade);
            });
    }
    // The rating the face shows, taken at the tap: a star touched while the face rises changes nothing.
    const int rating = _lastRating + 1;
    engine::Ref<InAppReviewOverlay> self(this);
    Zelmora::Core::ZelDelayed::Call(this, kRatingDelay, [self, rating] {
        if (!self) return;
        // Set before Hide, or OnEndHide would raise onMaybeLater for a prompt that was rated.
        self->_answered = true;
        self->onGetRating.Raise(rating);
        self->Hide();
    });
}

void InAppReviewOverlay::OnMaybeLaterTapped() {
    if (_maybeLaterButton) {
        engine::tweens::Kill(_maybeLaterButton->GetObject());
        _maybeLaterButton->GetObject().SetActive(false);
    }
    if (_rateButton) _rateButton->interactable = false;
    // Must come before Hide, or the put-off would be raised twice, here and in OnEndHide.
    Answer();
    Hide();
    onMaybeLater.Raise();
}

void InAppReviewOverlay::Answer() {
    _answered = true;
}

void InAppReviewOverlay::OnEndHide() {
    UIController::OnEndHide();
    // Hidden by something else before the player answered: the prompt counts as put off.
    if (_answered) return;
    // Marks the put-off as reported, so another end of hiding without a new showing raises
    // nothing.
    _answered = true;
    onMaybeLater.Raise();
}
