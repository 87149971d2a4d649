// The lobby: a dark ribbon at the top with the level's number in large letters, and a bottom bar with the
// call to touch and a round settings button at its right.

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/lobby/lobby_controller.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& view = root.AddComponent<Kelvane::LobbyView>();
    auto& top = Sprite(root, "Top", "white", {.size = {848, 250}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.top = top;
    view.lblLevel = Text(top.GetObject(), "Level 1", {.at = {0, -15}, .size = {700, 150}, .depth = 2}, 110);

    auto& bottom =
        Sprite(root, "Bottom", "white", {.size = {848, 230}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.bottom = bottom;
    Text(bottom.GetObject(), engine::Localization::Translate("lobby_tapToPlay"),
         {.at = {-70, 20}, .size = {520, 110}, .depth = 2}, 72);
    view.btnSettings = Button(bottom.GetObject(), "Settings",
                              {.place = {.at = {300, 20}, .size = {140, 140}, .depth = 2}, .icon = "⚙"});
}

}  // namespace

void RegisterLobbyView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::LobbyController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
