/*
 * Works on two sets of parts, one for each look, and _isLocked picks the set that the header
 * setters change; the icon setters can also reach both. Set the locked state before the rest of a
 * chain. The level labels, the arrow and the buttons are not split by look. Clicks come in through
 * the two click methods and leave as events that carry id.
 */
#include "progression/widgets/universal_shop_block.h"

#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "progression/widgets/universal_button.h"

namespace {
// Lets callers pass references that the scene left empty.
void Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}
}  // namespace

UniversalShopBlock& UniversalShopBlock::SetLocked(bool locked, bool withText) {
    _isLocked = locked;
    if (withText) {
        Show(_lockedUI, locked);
        Show(_unlockedUI, !locked);
    } else if (_unlockedBackground) {
        _unlockedBackground->color = locked ? _lockedColor : _normalColor;
    }
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetHeader(const std::string& text, bool translate) {
    // The other look keeps its old header, so a block that changes state later needs its header
    // set again.
    if (engine::Text* header = _isLocked ? _lockedText.Get() : _unlockedText.Get())
        header->SetText(translate ? engine::Localization::Translate(text) : text);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetHeaderVisible(bool visible) {
    if (engine::Text* header = _isLocked ? _lockedText.Get() : _unlockedText.Get())
        header->GetObject().SetActive(visible);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetHeaderColor(engine::Color color) {
    if (engine::Text* header = _isLocked ? _lockedText.Get() : _unlockedText.Get()) header->color = color;
    return *this;
}

// Runs apply on the current look's icon, or on both, skipping missing ones. As it may run twice,
// apply is called as an lvalue and never forwarded. For a locked block, both = false reaches
// _lockedIcon alone.
template <class F>
void UniversalShopBlock::Icons(bool both, F&& apply) {
    if (both || _isLocked)
        if (engine::Text* icon = _lockedIcon.Get()) apply(*icon);
    if (both || !_isLocked)
        if (engine::Text* icon = _unlockedIcon.Get()) apply(*icon);
}

UniversalShopBlock& UniversalShopBlock::SetIcon(const std::string& glyph, bool bothLockedAndUnlocked) {
    Icons(bothLockedAndUnlocked, [&glyph](engine::Text& icon) { icon.SetText(glyph); });
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetIcon(const IconAtlas& atlas, const std::string& name,
                                                bool bothLockedAndUnlocked) {
    // The atlas is searched once, here, and both icons get the same glyph; an unknown name clears
    // them.
    return SetIcon(IconOf(&atlas, name), bothLockedAndUnlocked);
}

UniversalShopBlock& UniversalShopBlock::SetIconColor(engine::Color color, bool bothLockedAndUnlocked) {
    Icons(bothLockedAndUnlocked, [color](engine::Text& icon) { icon.color = color; });
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetIconVisible(bool visible, bool bothLockedAndUnlocked) {
    Icons(bothLockedAndUnlocked, [visible](engine::Text& icon) { icon.GetObject().SetActive(visible); });
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetCurrentLevel(const std::string& text) {
    if (_currentLevel) _currentLevel->SetText(text);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetNextLevel(const std::string& text) {
    if (_nextLevel) _nextLevel->SetText(text);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetCurrenLevelVisible(bool visible) {
    if (_currentLevel) _currentLevel->GetObject().SetActive(visible);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetNextLevelVisible(bool visible) {
    if (_nextLevel) _nextLevel->GetObject().SetActive(visible);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetLevelArrowVisible(bool visible) {
    Show(_arrow, visible);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetBuyButtonVisible(bool visible) {
    // Hides the button's whole object; its own locked state is unchanged.
    if (buyButton) buyButton->GetObject().SetActive(visible);
    return *this;
}

UniversalShopBlock& UniversalShopBlock::SetAdButtonVisible(bool visible) {
    if (buyAddButton) buyAddButton->GetObject().SetActive(visible);
    return *this;
}

void UniversalShopBlock::Paint(const BlockBackground& look) {
    // Paints both backgrounds, so the selection still shows when the block changes between locked
    // and unlocked.
    for (engine::Image* background : {_unlockedBackground.Get(), _lockedBackground.Get()})
        if (background) {
            background->color = look.color;
            background->borderColor = look.border;
        }
}

void UniversalShopBlock::Select() {
    // Changes this block alone and raises nothing; keeping a single block selected in a list is up
    // to the caller.
    _selected = true;
    Paint(_selectedSprite);
}

void UniversalShopBlock::Deselect() {
    _selected = false;
    Paint(_deselectedSprite);
}

void UniversalShopBlock::OnBuyButtonClick() {
    // Either lock stops the click: the block's own or the button's. A block without a buy button
    // counts as having that button unlocked, so only its own lock matters then.
    if (_isLocked || (buyButton && buyButton->IsLocked())) return;
    onBuyButtonClicked.Raise(id);
}

void UniversalShopBlock::OnAdButtonClick() {
    // Checks the advert button's lock, not the buy button's, so one can be locked while the other
    // still works.
    if (_isLocked || (buyAddButton && buyAddButton->IsLocked())) return;
    onAdButtonClicked.Raise(id);
}
