#pragma once
// The price pad of a buy zone, lying on the floor: a navy plate with a white rim, the picture of what is
// sold, and the remaining price on a green tab with the currency beside it. A lock shows instead of the price
// while the zone is locked. The trigger is the pad's own square.

#include <glm/vec3.hpp>
#include <string>

#include "hospital/wallet/money_type.h"

namespace engine {
class Object;
}
class BuyableTriggerZone;

namespace content {

struct BuyPad {
    std::string name = "BuyZone";
    glm::vec3 at{0};
    /// Icon-font glyph of what is sold.
    std::string icon = "🛏️";
    MoneyType currency = MoneyType::Money;
    int price = 100;
    /// The first integer key: the remaining price; empty for a zone that saves nothing.
    std::string saveKey;
    bool locked = false;
};

/// The zone's object under `parent`, with its trigger, saved key and pad.
BuyableTriggerZone& AddBuyPad(engine::Object& parent, const BuyPad& pad);

}  // namespace content
