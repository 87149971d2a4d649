#pragma once
// The template interface's object templates are built from this kit, in the game's finish: rounded sprites
// of one atlas, white Dosis labels with the dark outline, green buttons with a darker lip and the spinner.

#include <memory>
#include <string>

#include "engine/core/color.h"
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
/// A trigger button with its caption, its icon and a spinner for loading.
Kelvane::UIButtonTrigger& Button(engine::Object& parent, std::string name, const ButtonLook& look);

/// A spinner of the given ring radius.
Kelvane::PreloaderView& Spinner(engine::Object& parent, float radius, int depth);

}  // namespace Kelvane::looks
