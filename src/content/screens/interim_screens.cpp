/*
 * Puts a canvas on the manager object and hangs four plain children on it: loading, lobby, cash
 * display and stick. A small helper tags each overlay with its UIEntity, names its object and
 * passes the component back for further setup. The cash label and the joystick are then linked
 * into their overlays by pointer.
 */
#include "content/screens/screens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/widgets/joystick.h"
#include "ui/overlays/flying_items_overlay.h"
#include "ui/overlays/live_overlays.h"
namespace content::screens {
void BuildScreens(engine::Object& manager) {
    manager.AddComponent<engine::Canvas>();
    auto add = [&](auto& c, const char* n, Torvik::UI::UIEntity e) {
        c.uIEntity = e;
        c.GetObject().SetName(n);
        return &c;
    };
    engine::Object* l = manager.CreateChild("Loading");
    add(l->AddComponent<LoadingOverlay>(), "Loading", Torvik::UI::UIEntity::Loading);
    engine::ui::Label(*l, "Loading");
    engine::Object* lb = manager.CreateChild("Lobby");
    add(lb->AddComponent<LobbyOverlay>(), "Lobby", Torvik::UI::UIEntity::MainMenu);
    engine::ui::Label(*lb, "Tap to play");
    engine::Object* h = manager.CreateChild("Hud");
    auto& hud = *add(h->AddComponent<InGameScreen>(), "Hud", Torvik::UI::UIEntity::Level);
    hud._cashText = &engine::ui::Label(*h, "0", {.box = {.size = {300, 80}, .at = {0, 800}}});
    engine::Object* s = manager.CreateChild("Stick");
    auto& st = *add(s->AddComponent<JoystickOverlay>(), "Stick", Torvik::UI::UIEntity::Other);
    // The stick is the one screen here marked immune to hiding; the other three keep their
    // default.
    st.immunityToHiding = true;
    s->AddComponent<engine::RectTransform>().Stretch();
    st.joystick = &s->AddComponent<engine::Joystick>();
    s->AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0.05f);
}
}  // namespace content::screens
