#pragma once
// The pieces the shop, staff and station windows share: a price button with an unlocked and a locked look,
// the ticket-or-advert button, and a shop block (an icon, a name, the level labels and those two buttons).

#include <string>

#include "content/screens/screen_kit.h"

class UniversalButton;
class UniversalShopBlock;

namespace content::screens {

namespace shop_palette {
inline const engine::Color kPrice = engine::ui::kGreen;
inline const engine::Color kPriceLip = engine::ui::kGreenLip;
inline const engine::Color kShort = engine::Color::Hex("A9C7A0");
inline const engine::Color kAdvert = engine::Color::Hex("3D9BFF");
inline const engine::Color kAdvertLip = engine::Color::Hex("2A6FD1");
inline const engine::Color kDone = engine::Color::Hex("B8C2D9");
inline const engine::Color kDoneLip = engine::Color::Hex("8E9AB8");
inline const engine::Color kRow = engine::Color::Hex("EEF6FF");
inline const engine::Color kRowSelected = engine::Color::Hex("DFF7D2");
inline const engine::Color kRowLocked = engine::Color::Hex("E3E7F0");
inline const engine::Color kIconDisc = engine::Color::Hex("FFFFFF");
}  // namespace shop_palette

struct ShopButtonLook {
    engine::ui::Box box{.size = {230, 96}};
    /// Drawn left of the text on the unlocked look; none when empty.
    std::string icon;
    bool advert = false;
    float fontSize = 40;
};

/// A button whose click goes to UniversalButton::DoClick: green (or blue for an advert) when unlocked, with
/// a tint when short of money, and a grey locked look with its own text.
UniversalButton& ShopButton(engine::Object& parent, const std::string& name, const ShopButtonLook& look);

struct ShopBlockLook {
    engine::ui::Box box{.size = {640, 190}};
    /// The icon's glyph, as the atlas would give it; an empty one leaves room for a model.
    std::string icon;
    bool levels = true;
    bool adButton = true;
    /// The buy button's glyph before its price.
    std::string priceIcon = "💵";
};

/// One row of a shop list; its buttons' clicks are wired to the block's.
UniversalShopBlock& ShopBlock(engine::Object& parent, const std::string& name, const ShopBlockLook& look);

/// Lets touches on every graphic under `root` go on to the stick, except on buttons.
void LetTouchesThroughBetweenButtons(engine::Object& root);

}  // namespace content::screens
