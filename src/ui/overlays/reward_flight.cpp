/*
 * Turns a reward into flying icons and passes the caller's callbacks on to the flight. The counter
 * picks both the icon template and the HUD text to aim at. When no flight is possible the
 * callbacks run directly, so money or items counted in them are not lost.
 */
#include "ui/overlays/reward_flight.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "ui/overlays/flying_items_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr float kFlightSeconds = 1.5f;
constexpr float kSpawnDelay = 0.1f;
constexpr float kScattering = 0.2f;

engine::Ref<engine::Text> CounterText(const InGameScreen& hud, RewardCounter counter) {
    switch (counter) {
        case RewardCounter::Cash:
            return hud._cashText;
        case RewardCounter::Tickets:
            return hud._ticketsText;
        case RewardCounter::Keys:
            return hud._keysText;
    }
    return {};
}
}  // namespace

void FlyRewardToCounter(RewardCounter counter, int count, glm::vec2 fromScreen, std::function<void()> onEach,
                        std::function<void()> onAll) {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    FlyingItemsOverlay* flying = nullptr;
    // A count of 0 or less also ends here: onEach is not called, but onAll still is, so a caller
    // waiting for the end goes on.
    if (!screens || !screens->Get(flying) || count <= 0) {
        for (int i = 0; i < count; ++i)
            if (onEach) onEach();
        if (onAll) onAll();
        return;
    }
    // Without the HUD or the counter's text the target stays at (0, 0, 0); the icons still fly and
    // the callbacks are still handed over.
    glm::vec3 target{0};
    InGameScreen* hud = nullptr;
    if (screens->Get(hud))
        if (engine::Ref<engine::Text> text = CounterText(*hud, counter))
            target = glm::vec3(text->GetRectTransform().ScreenPosition(), 0);
    flying->Spawn(FlyingItemSpace::CanvasToCanvas, static_cast<int>(counter), count, glm::vec3(fromScreen, 0),
                  target, kFlightSeconds, kSpawnDelay, kScattering, std::move(onEach), std::move(onAll));
}
