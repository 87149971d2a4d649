#pragma once
// One card of the daily reward strip: a header, an icon and a value, in one of three looks (unlocked,
// locked, anonymous), and a selection frame. It holds no game logic.

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

class UITicket : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Object> _secondPart, _unlockedUI, _anonimousUI, _lockedUI;
    engine::Ref<engine::Text> _baseTicketText, _secondPartLockedText, _secondPartUnlockedText;
    /// Icons are glyphs of the icon font.
    engine::Ref<engine::Text> _lockedIcon, _unlockedIcon;
    engine::Ref<engine::Object> _selection;
    /// The header's text, with "{}" standing for what SetHeader is given.
    std::string headerFormat = "{}";

    /// Where the reward's flying icons start.
    glm::vec3 IconPosition() const;

    UITicket& SetIcon(const std::string& glyph);
    UITicket& SetHeader(const std::string& text);
    UITicket& SetValue(const std::string& text);
    UITicket& SetUnlocked();
    UITicket& SetLocked();
    UITicket& SetAnonimous();
    /// Only an instant detach does anything: the second part goes.
    UITicket& DetachSecondPart(bool instantly);
    UITicket& SetSelection(bool selected);

private:
    void Only(const engine::Ref<engine::Object>& look);
};
