/*
 * Applies the setters to whichever look _isLocked selects, so the order of a chain matters: choose
 * the locked state first, then set texts, icons and colours. References left empty are skipped.
 */
#include "progression/widgets/universal_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/localization.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"

UniversalButton& UniversalButton::SetLocked(bool locked, bool withText) {
    _isLocked = locked;
    // Without text the two look objects stay as they are, yet _isLocked still changes, so later
    // setters address the locked look's parts even if the unlocked one is showing.
    if (withText) {
        if (_lockedUI) _lockedUI->SetActive(locked);
        if (_unlockedUI) _unlockedUI->SetActive(!locked);
    } else if (_unlockedBackground) {
        _unlockedBackground->color = locked ? _lockedColor : _normalColor;
    }
    return *this;
}

UniversalButton& UniversalButton::SetHeader(const std::string& text, bool translate,
                                            bool bothLockedAndUnlocked) {
    const std::string shown = translate ? engine::Localization::Translate(text) : text;
    // With bothLockedAndUnlocked the header survives a later change of state; otherwise the other
    // look keeps its old text.
    if (_lockedText && (_isLocked || bothLockedAndUnlocked)) _lockedText->SetText(shown);
    if (_unlockedText && (!_isLocked || bothLockedAndUnlocked)) _unlockedText->SetText(shown);
    return *this;
}

engine::Text* UniversalButton::CurrentText() const {
    return _isLocked ? _lockedText.Get() : _unlockedText.Get();
}

engine::Text* UniversalButton::CurrentIcon() const {
    return _isLocked ? _lockedIcon.Get() : _unlockedIcon.Get();
}

UniversalButton& UniversalButton::SetHeaderVisible(bool visible) {
    if (engine::Text* text = CurrentText()) text->GetObject().SetActive(visible);
    return *this;
}

UniversalButton& UniversalButton::SetHeaderColor(engine::Color color) {
    if (engine::Text* text = CurrentText()) text->color = color;
    return *this;
}

UniversalButton& UniversalButton::SetIcon(const std::string& glyph) {
    // A locked button changes only its locked glyph: it neither shows the icon object nor touches
    // the advert block.
    if (_isLocked) {
        if (_lockedIcon) _lockedIcon->SetText(glyph);
        return *this;
    }
    if (_unlockedIcon) {
        _unlockedIcon->SetText(glyph);
        _unlockedIcon->GetObject().SetActive(true);
    }
    if (_adIconBlock) _adIconBlock->SetActive(false);
    return *this;
}

UniversalButton& UniversalButton::SetIcon(const IconAtlas& atlas, const std::string& name) {
    // A name that the atlas lacks gives an empty glyph, which replaces the icon's text.
    return SetIcon(IconOf(&atlas, name));
}

UniversalButton& UniversalButton::SetIconColor(engine::Color color) {
    if (engine::Text* icon = CurrentIcon()) icon->color = color;
    return *this;
}

UniversalButton& UniversalButton::SetIconVisible(bool visible) {
    if (engine::Text* icon = CurrentIcon()) icon->GetObject().SetActive(visible);
    return *this;
}

UniversalButton& UniversalButton::SetBackgroundColor(engine::Color color) {
    if (engine::Image* background = _isLocked ? _lockedBackground.Get() : _unlockedBackground.Get())
        background->color = color;
    return *this;
}

void UniversalButton::DoClick() {
    // The lock is checked once, so a handler of the first event that locks the button does not
    // hold back the second.
    if (_isLocked) return;
    onClickedEvent.Raise();
    onCkicked.Raise();
}
