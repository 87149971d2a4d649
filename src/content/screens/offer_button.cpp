/*
 * Builds a button that carries two icons in the same place and a label to their right. Both icons
 * go to a VideoAndTicketIconChanger on the button's own object, so callers need not choose between
 * them. The caller gets back the button, to subscribe to, and the label, to change or hide.
 */
#include "content/screens/offer_button.h"

#include "content/screens/screen_kit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "services/ads/video_and_ticket_icon_changer.h"

namespace content::screens {

namespace {
namespace ui = engine::ui;
using engine::TextAnchor;
constexpr float kIconShare = 0.62f;
constexpr float kIconPad = 26;
}  // namespace

OfferButtonParts OfferButton(engine::Object& parent, std::string label, const engine::ui::Box& box,
                             float fontSize) {
    // The empty text matters: the lookup further down switches off a label only if it is empty,
    // which keeps it from hiding an icon glyph.
    engine::Button& button = ui::PushButton(parent, "", {.box = box, .fontSize = fontSize});
    engine::Object& face = button.GetObject();
    const float icon = box.size.y * kIconShare;
    const ui::Box iconBox{
        .size = {icon * kIconAspect, icon}, .at = {kIconPad, 4}, .anchor = TextAnchor::MiddleLeft};
    engine::Text& video = Icon(face, "🎬", iconBox);
    video.GetObject().SetName("VideoIcon");
    video.raycastTarget = false;
    engine::Text& ticket = Icon(face, "🎫", iconBox);
    ticket.GetObject().SetName("TicketIcon");
    ticket.raycastTarget = false;
    auto& changer = face.AddComponent<VideoAndTicketIconChanger>();
    changer.videoIcon = &video.GetObject();
    changer.ticketIcon = &ticket.GetObject();

    // The label stands right of the icon; the button's own label is left empty.
    if (engine::Text* own = face.GetComponentInChildren<engine::Text>(true))
        if (own->GetText().empty()) own->GetObject().SetActive(false);
    // The label starts where the icon ends. On a button 124 tall the icon is 76.88 high, so the
    // inset is 26 + 76.88 * kIconAspect.
    const float left = kIconPad + icon * kIconAspect;
    engine::Text& text =
        ui::Label(face, std::move(label),
                  {.box = {.fill = true, .insets = {left, 8, 18, 8}}, .fontSize = fontSize, .outline = 4});
    text.GetObject().SetName("Label");
    text.raycastTarget = false;
    return {button, text};
}

}  // namespace content::screens
