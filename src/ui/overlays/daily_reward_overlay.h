#pragma once
// The daily reward window: a strip of day cards with today's selected, a plain claim and a claim multiplied
// by a bonus ticket or a rewarded advert. The reward flies to its HUD counter and counts as it lands.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "progression/widgets/icon_info.h"
#include "ui/screens/ui_controller.h"

class UITicket;

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

class DailyRewardOverlay : public Torvik::UI::UIController {
public:
    using Callback = std::function<void()>;

    // Set by the scene.
    engine::Template cardPrefab;
    engine::Ref<engine::Object> cardsParent;
    /// The strip's scroll view content, moved so that the current card is in view.
    engine::Ref<engine::RectTransform> stripContent, stripView;
    /// The cards' icons: the entry whose id is the reward kind.
    std::vector<IconInfo> icons;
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

    const std::vector<engine::Ref<UITicket>>& Cards() const { return _cards; }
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

    std::vector<engine::Ref<UITicket>> _cards;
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
