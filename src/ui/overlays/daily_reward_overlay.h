#pragma once
// The daily reward window: a strip of day cards with today's selected, a plain claim and a claim multiplied
// by a bonus ticket or a rewarded advert. The reward flies to its HUD counter and counts as it lands.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

/// One day's card: a header (the day), the reward's icon and amount, and three looks: unlocked (the reward
/// shown), anonymous (a question mark) and past (the lower part hidden).
class DailyRewardCard : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::Text> header, value, icon;
    engine::Ref<engine::Object> rewardPart, anonymousPart, selection, takenMark;
    /// The header's text, with "{}" standing for what SetHeader is given.
    std::string headerFormat = "{}";

    DailyRewardCard& SetHeader(const std::string& text);
    DailyRewardCard& SetValue(const std::string& text);
    DailyRewardCard& SetIcon(const std::string& glyph);
    DailyRewardCard& SetUnlocked();
    DailyRewardCard& SetAnonymous();
    DailyRewardCard& SetSelected(bool selected);
    /// A day already taken: its reward part goes and the taken mark shows.
    DailyRewardCard& HideSecondPart();
    bool IsAnonymous() const { return _anonymous; }

private:
    bool _anonymous = false;
};

/// A reward kind's icon on the cards.
struct DailyRewardIcon {
    std::string id;
    std::string glyph;
};

class DailyRewardOverlay : public Torvik::UI::UIController {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    engine::Template cardPrefab;
    engine::Ref<engine::Object> cardsParent;
    /// The strip's scroll view content, moved so that the current card is in view.
    engine::Ref<engine::RectTransform> stripContent, stripView;
    std::vector<DailyRewardIcon> icons;
    engine::Ref<engine::Button> _claimButton, _adClaimButton;
    engine::Ref<engine::Text> _multiplierText;

    DailyRewardOverlay& SpawnCard(const std::string& id, int reward, int rvMultiplier, int day);
    DailyRewardOverlay& SetCurrentCardIndex(int index);
    DailyRewardOverlay& SetPreviousCardsState(bool state);
    DailyRewardOverlay& SetNextCardsAnonimous(int startIndex);
    DailyRewardOverlay& SetCurrentReward(const std::string& id, int reward, int rvMultiplier);
    /// Runs once, when the window has hidden.
    DailyRewardOverlay& OnClosed(Callback callback);
    /// Runs once, when the player first claims, before any of the reward is granted: the day is taken then.
    DailyRewardOverlay& OnDayTaken(Callback callback);

    void GetRewardButtonHandler();
    void AdButtonHandler();
    void GetReward(bool withMultiplier);

    const std::vector<engine::Ref<DailyRewardCard>>& Cards() const { return _cards; }
    int CurrentDay() const { return _currentDay; }
    /// Where the strip was scrolled to, 0 (first card) to 1 (last).
    float ScrollPosition() const { return _scrollPosition; }

protected:
    void OnStartShow() override;
    void OnEndHide() override;

private:
    void Update() override;
    void SetButtons(bool interactable);
    void TakeDay();
    std::string IconOf(const std::string& id) const;
    void ApplyScroll();

    std::vector<engine::Ref<DailyRewardCard>> _cards;
    std::vector<Callback> _onClosed;
    Callback _onDayTaken;
    std::string _currentRewardKey;
    int _currentRewardValue = 0;
    int _currentRewardMultiplier = 1;
    int _currentCardIndex = 0;
    int _currentDay = 1;
    float _scrollPosition = 0;
    bool _scrollPending = false;
};
