#pragma once
// The daily quests window: one row per quest with its icon, caption, progress and reward, a claim button on
// each finished row, a claim-all button and the count of quests done.

#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "ui/screens/ui_controller.h"

#include "engine/core/color.h"

namespace engine {
class Image;
class Button;
class Text;
class RectTransform;
}  // namespace engine

class Quest;

/// One row of the window.
class QuestBlock : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::Text> _icon, _rewardIcon, _rewardText, _text, _claimButtonText, _progressText;
    engine::Ref<engine::RectTransform> _progressBarContainer, _progressBarFiller;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Object> _progressBlock;
    /// The claim button's face, in one colour while it can be claimed and another once claimed.
    engine::Ref<engine::Image> _claimButtonFace;
    engine::Color claimableColor, claimedColor;
    engine::Event<QuestBlock&> onClaimButtonPressed;
    int id = 0;

    QuestBlock& SetIcon(const std::string& glyph);
    /// Clamped to 0.001 to 1; the filler is never narrower than its rounded ends.
    QuestBlock& SetProgress(float progress);
    QuestBlock& SetClaimedStatus(bool isClaimed);
    QuestBlock& SetText(const std::string& text);
    QuestBlock& SetRewardText(const std::string& text);
    QuestBlock& SetRewardIcon(const std::string& glyph);
    QuestBlock& SetProgressText(const std::string& text);
    QuestBlock& SetClaimButtonVisible(bool visible);
    QuestBlock& SetProgressBlockVisible(bool visible);

private:
    void Awake() override;
};

class DailyQuestsOverlay : public Torvik::UI::UIController {
public:
    // Set by the scene.
    engine::Ref<engine::Text> _questsCounterText;
    engine::Template _questBlockPrefab;
    engine::Ref<engine::Object> _questBlocksParent;
    engine::Ref<engine::Button> _claimAllButton;

    engine::Event<int> onManuallyClaimed;
    engine::Event<> onClaimAllPressed;

    DailyQuestsOverlay& FillQuests(const std::vector<const Quest*>& quests);
    DailyQuestsOverlay& ClearQuests();
    DailyQuestsOverlay& AddQuest(const Quest& quest);
    DailyQuestsOverlay& UpdateQuest(int id, const Quest& quest);
    DailyQuestsOverlay& UpdateQuestsCounter(int completedQuests, int targetQuests);
    /// The screen point of that row's icon.
    glm::vec2 GetQuestIconPosistion(int index) const;
    bool HasQuests() const { return !_questsBlocks.empty(); }
    const std::vector<engine::Ref<QuestBlock>>& Blocks() const { return _questsBlocks; }

    void ClaimAllButtonHandler();
    void CloseButtonHandler();

private:
    void OnDestroy() override;

    std::vector<engine::Ref<QuestBlock>> _questsBlocks;
};
