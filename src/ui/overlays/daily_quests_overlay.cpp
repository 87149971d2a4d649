/*
 * Quest data is turned into rows, and presses on those rows into events that carry a row index.
 * FillQuests calls AddQuest for each quest, which instantiates a row, appends it to _questsBlocks
 * and hands over to UpdateQuest to write its contents. A row's position in that list is the id
 * that UpdateQuest, GetQuestIconPosistion and onManuallyClaimed work with. The row setters skip
 * references the template left unset and return the row, so calls can be chained.
 */
#include "ui/overlays/daily_quests_overlay.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "progression/quests/quest.h"

namespace {
constexpr float kMinFiller = 24;
/// Finished: a single-precision progress widened to double, against the double 0.99.
constexpr double kDone = 0.99;

// The glyph is shown as text in the row's reward icon; a value outside the listed kinds falls
// through to an empty string.
const char* RewardGlyph(RewardType type) {
    switch (type) {
        case RewardType::Cash:
            return "💵";
        case RewardType::Tickets:
            return "🎫";
        case RewardType::Keys:
            return "🔑";
    }
    return "";
}
}  // namespace

void QuestBlock::Awake() {
    // The row passes itself rather than its id, and the overlay works out the index from its own
    // list.
    if (_claimButton) _claimButton->onClick.Subscribe(this, [this] { onClaimButtonPressed.Raise(*this); });
}

QuestBlock& QuestBlock::SetIcon(const std::string& glyph) {
    if (_icon) _icon->SetText(glyph);
    return *this;
}

QuestBlock& QuestBlock::SetProgress(float progress) {
    progress = std::clamp(progress, 0.001f, 1.f);
    if (_progressBarContainer && _progressBarFiller) {
        const float width = _progressBarContainer->GetRect().size.x;
        // With a container 400 wide, progress 0.5 gives a filler of 200, while 0.03 would give 12
        // and is raised to 24. The width is read at the time of the call, so a later resize of the
        // container needs another call.
        _progressBarFiller->sizeDelta.x = std::max(kMinFiller, progress * width);
    }
    return *this;
}

QuestBlock& QuestBlock::SetClaimedStatus(bool isClaimed) {
    // The two texts are terms of their own, translated like any other.
    if (_claimButtonText)
        _claimButtonText->SetText(engine::Localization::Translate(isClaimed ? "已领取" : "领取"));
    if (_claimButton) _claimButton->interactable = !isClaimed;
    if (_claimButtonFace) _claimButtonFace->color = isClaimed ? claimedColor : claimableColor;
    return *this;
}

QuestBlock& QuestBlock::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
    return *this;
}

QuestBlock& QuestBlock::SetRewardText(const std::string& text) {
    if (_rewardText) _rewardText->SetText(text);
    return *this;
}

QuestBlock& QuestBlock::SetRewardIcon(const std::string& glyph) {
    if (_rewardIcon) _rewardIcon->SetText(glyph);
    return *this;
}

QuestBlock& QuestBlock::SetProgressText(const std::string& text) {
    if (_progressText) _progressText->SetText(text);
    return *this;
}

QuestBlock& QuestBlock::SetClaimButtonVisible(bool visible) {
    if (_claimButton) _claimButton->GetObject().SetActive(visible);
    return *this;
}

QuestBlock& QuestBlock::SetProgressBlockVisible(bool visible) {
    if (_progressBlock) _progressBlock->SetActive(visible);
    return *this;
}

DailyQuestsOverlay& DailyQuestsOverlay::FillQuests(const std::vector<const Quest*>& quests) {
    // Null entries get no row, so row ids can differ from positions in the argument: from {A,
    // null, B}, B becomes row 1.
    for (const Quest* quest : quests)
        if (quest) AddQuest(*quest);
    return *this;
}

DailyQuestsOverlay& DailyQuestsOverlay::ClearQuests() {
    for (const engine::Ref<QuestBlock>& block : _questsBlocks)
        if (block) engine::World::Current().QueueDestroy(&block->GetObject());
    // Emptying the list at once makes HasQuests false and restarts ids at 0. A press from a row
    // still waiting to be destroyed is no longer found in the list and raises nothing.
    _questsBlocks.clear();
    return *this;
}

DailyQuestsOverlay& DailyQuestsOverlay::AddQuest(const Quest& quest) {
    if (!_questBlockPrefab) return *this;
    engine::Object& parent = _questBlocksParent ? *_questBlocksParent : GetObject();
    // Taken before the row is appended, so it equals the new row's position; the object's name
    // counts from one, index 0 being "Quest 1".
    const int index = static_cast<int>(_questsBlocks.size());
    engine::Object* object =
        engine::World::Current().Instantiate(_questBlockPrefab, &parent, fmt::format("Quest {}", index + 1));
    auto* block = object->GetComponent<QuestBlock>();
    if (!block) return *this;
    _questsBlocks.emplace_back(block);
    block->id = index;
    block->onClaimButtonPressed.Subscribe(this, [this](QuestBlock& row) {
        // The position is looked up at the moment of the press, not captured, so the index raised
        // always refers to the current list.
        const auto it = std::find(_questsBlocks.begin(), _questsBlocks.end(), &row);
        if (it != _questsBlocks.end()) onManuallyClaimed.Raise(static_cast<int>(it - _questsBlocks.begin()));
    });
    return UpdateQuest(index, quest);
}

DailyQuestsOverlay& DailyQuestsOverlay::UpdateQuest(int id, const Quest& quest) {
    // An id outside the list, or a row whose object is gone, leaves the window unchanged.
    if (id < 0 || id >= static_cast<int>(_questsBlocks.size()) || !_questsBlocks[static_cast<size_t>(id)])
        return *this;
    QuestBlock& block = *_questsBlocks[static_cast<size_t>(id)];
    const float progress = quest.Progress();
    block.SetIcon(quest.Icon())
        .SetText(engine::Localization::Translate(quest.Description()))
        .SetProgress(progress)
        .SetRewardIcon(RewardGlyph(quest.Reward().type))
        .SetRewardText("x" + std::to_string(quest.Reward().value))
        .SetClaimedStatus(quest.IsClaimed);
    // A progress of 0.99f widens to about 0.99000001 and so counts as done, as 99 of 100 would in
    // single precision; compared as floats the two would be equal and the row unfinished.
    const bool done = static_cast<double>(progress) > kDone;
    // Exactly one of the two is shown. A claimed quest with full progress keeps its button, which
    // SetClaimedStatus has already made inactive and recoloured.
    block.SetClaimButtonVisible(done).SetProgressBlockVisible(!done);
    if (!done) block.SetProgressText(fmt::format("{}/{}", quest.CurrentValue(), quest.TargetValue()));
    return *this;
}

DailyQuestsOverlay& DailyQuestsOverlay::UpdateQuestsCounter(int completedQuests, int targetQuests) {
    // The colour tag covers only the numbers, such as 2/5; the space after it separates them from
    // the translated words.
    if (_questsCounterText)
        _questsCounterText->SetText(
            fmt::format("<color=#FFD900>{0}/{1}</color> ", completedQuests, targetQuests) +
            engine::Localization::Translate("dailyQuests_completed"));
    return *this;
}

glm::vec2 DailyQuestsOverlay::GetQuestIconPosistion(int index) const {
    // The zero point also stands for "no such icon", so a caller cannot tell a missing row from an
    // icon at the screen's origin.
    if (index < 0 || index >= static_cast<int>(_questsBlocks.size())) return {0, 0};
    const engine::Ref<QuestBlock>& block = _questsBlocks[static_cast<size_t>(index)];
    if (!block || !block->_icon) return {0, 0};
    return block->_icon->GetRectTransform().ScreenPosition();
}

void DailyQuestsOverlay::ClaimAllButtonHandler() {
    // Presses that arrive while the window is already hiding are dropped, so a claim cannot start
    // on its way out.
    if (!IsHiding()) onClaimAllPressed.Raise();
}

void DailyQuestsOverlay::CloseButtonHandler() {
    Hide();
}

void DailyQuestsOverlay::OnDestroy() {
    // Listeners go first, so nothing raised while the rows are being torn down can reach them.
    onManuallyClaimed.Clear();
    onClaimAllPressed.Clear();
    ClearQuests();
}
