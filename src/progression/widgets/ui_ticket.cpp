/*
 * Fills in and switches the parts of a card through setters that return the card for chaining;
 * scene references left empty are passed over.
 */
#include "progression/widgets/ui_ticket.h"

#include "engine/canvas/text.h"
#include "engine/scene/object.h"

glm::vec3 UITicket::IconPosition() const {
    // Falls back to the card's own position when it has no unlocked icon.
    return _unlockedIcon ? _unlockedIcon->GetObject().Position() : GetObject().Position();
}

UITicket& UITicket::SetIcon(const std::string& glyph) {
    // Both looks get the glyph, so the locked state can change later without setting it again.
    for (engine::Text* icon : {_lockedIcon.Get(), _unlockedIcon.Get()})
        if (icon) icon->SetText(glyph);
    return *this;
}

UITicket& UITicket::SetHeader(const std::string& text) {
    // Works on a copy, so headerFormat keeps its slot for the next call. "Day {}" given "3" shows
    // "Day 3"; a format without a slot gives way to the text itself.
    std::string shown = headerFormat;
    const size_t slot = shown.find("{}");
    if (slot == std::string::npos)
        shown = text;
    else
        shown.replace(slot, 2, text);
    if (_baseTicketText) _baseTicketText->SetText(shown);
    return *this;
}

UITicket& UITicket::SetValue(const std::string& text) {
    for (engine::Text* value : {_secondPartLockedText.Get(), _secondPartUnlockedText.Get()})
        if (value) value->SetText(text);
    return *this;
}

void UITicket::Only(const engine::Ref<engine::Object>& look) {
    // Compares the addresses of the references, so the argument must be one of these three
    // members; a copy would hide every look.
    for (const engine::Ref<engine::Object>* each : {&_unlockedUI, &_lockedUI, &_anonimousUI})
        if (*each) (*each)->SetActive(each == &look);
}

UITicket& UITicket::SetUnlocked() {
    Only(_unlockedUI);
    return *this;
}

UITicket& UITicket::SetLocked() {
    Only(_lockedUI);
    return *this;
}

UITicket& UITicket::SetAnonimous() {
    Only(_anonimousUI);
    return *this;
}

UITicket& UITicket::DetachSecondPart(bool instantly) {
    if (instantly && _secondPart) _secondPart->SetActive(false);
    return *this;
}

UITicket& UITicket::SetSelection(bool selected) {
    if (_selection) _selection->SetActive(selected);
    return *this;
}
