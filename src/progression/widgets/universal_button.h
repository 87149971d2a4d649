#pragma once
// A button with an unlocked and a locked look, configured by chained setters. A locked button stays
// visible and swallows its clicks. It holds no game logic.

#include <string>

#include "engine/canvas/canvas.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "progression/widgets/icon_info.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UniversalButton : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Object> _unlockedUI, _lockedUI;
    engine::Ref<engine::Text> _unlockedText, _lockedText;
    /// Icons are glyphs of the icon font.
    engine::Ref<engine::Text> _unlockedIcon, _lockedIcon;
    /// The advert icon, hidden once an unlocked icon is set.
    engine::Ref<engine::Object> _adIconBlock;
    engine::Ref<engine::Image> _unlockedBackground, _lockedBackground;
    engine::Color _normalColor{0, 0, 0, 0}, _lockedColor{0, 0, 0, 0};
    /// Wired in the scene; raised after onClickedEvent.
    engine::Event<> onCkicked;
    engine::Event<> onClickedEvent;

    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }

    /// With text, switches between the two looks; without, tints the unlocked background.
    UniversalButton& SetLocked(bool locked, bool withText);
    UniversalButton& SetHeader(const std::string& text, bool translate, bool bothLockedAndUnlocked);
    UniversalButton& SetHeaderVisible(bool visible);
    UniversalButton& SetHeaderColor(engine::Color color);
    UniversalButton& SetIcon(const std::string& glyph);
    UniversalButton& SetIcon(const IconAtlas& atlas, const std::string& name);
    UniversalButton& SetIconColor(engine::Color color);
    UniversalButton& SetIconVisible(bool visible);
    UniversalButton& SetBackgroundColor(engine::Color color);

    /// Ignored while locked.
    void DoClick();

private:
    engine::Text* CurrentText() const;
    engine::Text* CurrentIcon() const;

    bool _isLocked = false;
};
