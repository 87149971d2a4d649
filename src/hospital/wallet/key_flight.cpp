#include "hospital/wallet/key_flight.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "hospital/wallet/player_keys.h"
#include "ui/overlays/flying_items_overlay.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace {
constexpr int kKeyIcon = 2;
constexpr float kFlightSeconds = 1.5f;
constexpr float kSpawnDelay = 0.2f;
constexpr float kScattering = 0.2f;
}  // namespace

void FlyKeysToCounter(glm::vec3 from, int count) {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    if (!screens) {
        PlayerKeys::AddKeys(count);  // no interface to fly through: the keys count at once
        return;
    }
    glm::vec3 target{0};
    if (engine::Text* counter = screens->Get<InGameScreen>()._keysText.Get())
        target = glm::vec3(counter->GetRectTransform().ScreenPosition(), 0);
    // The arrival outlives the level that gave the keys: it holds nothing of it.
    screens->Get<FlyingItemsOverlay>().Spawn(FlyingItemSpace::WorldToCanvas, kKeyIcon, count, from, target,
                                             kFlightSeconds, kSpawnDelay, kScattering,
                                             [] { PlayerKeys::AddKeys(1); }, nullptr);
}
