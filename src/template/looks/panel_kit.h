#pragma once
// The pieces that the older panels and the HUD's widgets add to the kit: dark words for cream cards, glyphs
// of the icon font on sprites that draw nothing, and buttons of any colour with a lip of their own shade.

#include <functional>
#include <map>
#include <string>

#include "engine/scene/behaviour.h"

#include "template/looks/kit.h"

namespace Kelvane::looks {

inline const engine::Color kInk = engine::Color::Hex("27335C");
inline const engine::Color kAdvertColor = engine::Color::Hex("9B6BFF");
inline const engine::Color kCloseColor = engine::Color::Hex("FF6B6B");
inline const engine::Color kGoldColor = engine::Color::Hex("FFB92E");

/// A glyph of the icon font, on a sprite that draws nothing itself.
engine::Object& Glyph(engine::Object& parent, const std::string& glyph, const Place& place);
/// Dark words on a cream card.
engine::widgets::Label& Ink(engine::Object& parent, std::string text, const Place& place, float fontSize);
/// An atlas whose "button" has a lip of a darker shade of that colour.
std::shared_ptr<engine::widgets::Atlas> ButtonAtlas(engine::Color color);
/// A kit button whose lip is a darker shade of its own colour.
Kelvane::UIButtonTrigger& ColouredButton(engine::Object& parent, std::string name, const ButtonLook& look);

/// A face with the toolkit's button, under a holder whose alpha shows or hides it.
engine::widgets::SpriteWidget& HeldButton(engine::Object& parent, const std::string& name, const Place& place,
                                          engine::Color color);

/// An older panel's card on the panel's root, with its title ribbon and a close button in the corner.
struct PanelCard {
    engine::Object& card;
    Kelvane::UIButtonTrigger& close;
};
/// The close button's click runs onClose for as long as the owner lives.
PanelCard MakePanelCard(engine::Object& root, glm::vec2 size, const std::string& title,
                        const engine::Tracked* owner, std::function<void()> onClose);

/// Draws a sprite's picture as a glyph of the icon font: the glyph follows the sprite's name, so that code
/// that names a sprite shows its icon.
class SpriteGlyph : public engine::Behaviour {
public:
    engine::Ref<engine::widgets::SpriteWidget> sprite;
    engine::Ref<engine::widgets::Label> glyph;
    /// Glyphs by sprite name; a name it lacks shows the fallback.
    std::map<std::string, std::string, std::less<>> glyphs;
    std::string fallback;

private:
    void LateUpdate() override;
};

/// A sprite that draws nothing, with a glyph that follows its name.
SpriteGlyph& GlyphSprite(engine::Object& parent, const std::string& name, const Place& place,
                         std::map<std::string, std::string, std::less<>> glyphs, std::string fallback);

}  // namespace Kelvane::looks
