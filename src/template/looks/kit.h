#pragma once
// The template interface's object templates are built from this kit, in the game's finish: rounded sprites
// of one atlas, white Dosis labels with the dark outline, green buttons with a darker lip and the spinner.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite_widget.h"

namespace engine {
class Resources;
}
namespace Kelvane {
class UIButtonTrigger;
class PreloaderView;
}  // namespace Kelvane

namespace Kelvane::looks {

/// The size every full-screen view is laid out at, in the root's units.
inline constexpr glm::vec2 kViewSize{848, 1812};
inline constexpr const char* kAtlasPath = "UI/Atlas";
inline constexpr const char* kDotPath = "UI/PreloaderView/Dot";

/// The shapes every view draws with: "white", "panel", "card", "pill", "round", "button", "bar" and the bars
/// of each kind.
std::shared_ptr<engine::widgets::Atlas> MakeAtlas();

/// Registers the atlas and the templates of the kit's own parts (the spinner's dot).
void RegisterKit(engine::Resources& resources);
/// The kit's atlas, registered by RegisterKit.
std::shared_ptr<const engine::widgets::Atlas> KitAtlas();

struct Place {
    glm::vec2 at{0, 0};
    glm::vec2 size{100, 100};
    int depth = 0;
};

engine::widgets::SpriteWidget& Sprite(engine::Object& parent, std::string name, const char* sprite,
                                      const Place& place, engine::Color color = engine::kWhite);
/// White text with the dark outline, shrunk to fit.
engine::widgets::Label& Text(engine::Object& parent, std::string text, const Place& place, float fontSize);

struct ButtonLook {
    Place place{.size = {360, 130}, .depth = 2};
    std::string caption;
    /// A glyph of the icon font shown left of the caption while the button is not loading; none when empty.
    std::string icon;
    engine::Color color = engine::Color::Hex("62DD45");
    float fontSize = 54;
    /// A quiet second choice is its words alone, in grey ink.
    bool quiet = false;
};
/// A darker copy of a face below it, as the lip a button stands on.
void Lip(engine::widgets::SpriteWidget& face, int depth);
/// A trigger button with its caption, its icon and a spinner for loading.
Kelvane::UIButtonTrigger& Button(engine::Object& parent, std::string name, const ButtonLook& look);

/// A spinner of the given ring radius.
Kelvane::PreloaderView& Spinner(engine::Object& parent, float radius, int depth);

/// The text of a term in the current language.
std::string Tr(std::string_view term);

/// Shows on a label the glyph of the icon font that its sprite's name stands for: faces, flags and icons
/// are glyphs, and the views name them as sprites.
class GlyphSprite : public engine::Behaviour {
public:
    engine::Ref<engine::widgets::SpriteWidget> face;
    engine::Ref<engine::widgets::Label> glyph;
    /// Sprite name to glyph; a name without one shows nothing.
    std::map<std::string, std::string, std::less<>> glyphs;

private:
    void LateUpdate() override;
};

/// A sprite that draws nothing itself and shows the glyph of its sprite's name.
engine::widgets::SpriteWidget& GlyphIcon(engine::Object& parent, std::string name, const Place& place,
                                         std::map<std::string, std::string, std::less<>> glyphs,
                                         float fontSize);

/// The dark background that dims the game behind a popup, over the whole view and clear until shown.
engine::widgets::SpriteWidget& Backdrop(engine::Object& root);

/// The parts every popup screen shares.
struct PopupFrame {
    engine::widgets::SpriteWidget& background;
    engine::widgets::SpriteWidget& top;
    engine::widgets::Label& title;
    engine::widgets::SpriteWidget& card;
};
/// A popup screen on the view's root: the view's own widget as tall as the UI root, so that it lays out
/// right as it wakes; the dark background that dims the game; the ribbon with the title that slides down
/// from the top; and the cream card.
PopupFrame PopupScreen(engine::Object& root, std::string title, const Place& card);

}  // namespace Kelvane::looks
