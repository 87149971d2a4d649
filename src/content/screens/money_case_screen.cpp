// The money case window: an open case of cash, what it holds, and the green offer that pays it for a ticket
// or an advert; the close button leaves it shut.

#include "content/screens/offer_button.h"
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "ui/overlays/money_case_overlay.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr glm::vec2 kCard{660, 700};
constexpr float kCaseAt = 90;
constexpr float kCaseIcon = 200;
constexpr float kCashIcon = 100;
constexpr glm::vec2 kEarn{560, 90};
constexpr float kEarnAt = -70;
constexpr float kEarnSize = 56;
constexpr glm::vec2 kOffer{400, 124};
constexpr float kOfferBottom = 70;

}  // namespace

MoneyCaseOverlay& MoneyCase(engine::Object& manager) {
    auto [screen, window] = MakeWindowScreen<MoneyCaseOverlay>(
        manager, {.name = "MoneyCaseOverlay", .window = {.size = kCard, .title = Tr("moneyCase_title")}});
    engine::Object& card = window.card;
    Icon(card, "💼", {.size = {kCaseIcon * kIconAspect, kCaseIcon}, .at = {0, kCaseAt}}).raycastTarget = false;
    // The cash sits 84 right of the case's centre and 50 lower. As it is half as tall, both icons
    // end at the same height: 90 - 100 and 40 - 50 are both -10.
    Icon(card, "💵", {.size = {kCashIcon * kIconAspect, kCashIcon}, .at = {kCaseIcon * 0.42f, kCaseAt - 50}})
        .raycastTarget = false;
    // The line starts empty and the overlay writes the sum through this pointer. Its box spans
    // -115 to -25, 15 below the icons.
    screen._rewardAdText = &ui::Label(card, "",
                                      {.box = {.size = kEarn, .at = {0, kEarnAt}},
                                       .fontSize = kEarnSize,
                                       .color = palette::kInk,
                                       .outline = 0});
    screen._rewardAdText->raycastTarget = false;

    // The returned parts are references to components on the button, so the pointer taken from
    // them below stays valid after this local struct is gone.
    OfferButtonParts offer =
        OfferButton(card, Tr("moneyCase_take"),
                    {.size = kOffer, .at = {0, kOfferBottom}, .anchor = TextAnchor::LowerCenter});
    offer.button.GetObject().SetName("MoneyCaseAdButton");
    offer.button.onClick.Subscribe(&screen, &MoneyCaseOverlay::OnAdButtonPressed);
    screen._adButton = &offer.button;

    HidingCloseButton(card, screen, "MoneyCaseCloseButton");
    return screen;
}

}  // namespace content::screens
