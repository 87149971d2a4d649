/*
 * Shows a room's staff screen while the player stands in the trigger and hides it when he leaves;
 * colliders without the Player tag are ignored.
 */
#include "progression/staff/assistant_menu_trigger.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "hospital/rooms/level_controller.h"
#include "progression/staff/assistants_shop_overlay.h"
#include "ui/screens/tkgui.h"

void AssistantMenuTrigger::Open() {
    Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i();
    if (!screens) return;
    // The room goes in before the screen is shown, because showing it repaints the blocks from the
    // room set here.
    screens->Get<AssistantsShopOverlay>().SetRoomName(_roomKey);
    screens->ShowUI<AssistantsShopOverlay>();
}

void AssistantMenuTrigger::OpenUI() {
    // With a load at 10 seconds, a call at exactly 12 is still refused.
    if (GetWorld().GetTime().time > LevelController::SceneLoadTime() + kOpenDelay) Open();
}

void AssistantMenuTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!Enabled() || !other.GetObject().CompareTag("Player")) return;
    Open();
}

void AssistantMenuTrigger::OnTriggerExit(engine::Collider& other) {
    if (!Enabled() || !other.GetObject().CompareTag("Player")) return;
    if (Torvik::UI::TKGUI* screens = Torvik::UI::TKGUI::i()) screens->Get<AssistantsShopOverlay>().Hide();
}
