#pragma once
// The green button of a rewarded offer: a video icon while the player holds no bonus ticket, a ticket icon
// while there is one, then its label.

#include <string>

#include "engine/canvas/ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content::screens {

struct OfferButtonParts {
    engine::Button& button;
    engine::Text& label;
};

OfferButtonParts OfferButton(engine::Object& parent, std::string label, const engine::ui::Box& box,
                             float fontSize = 46);

}  // namespace content::screens
