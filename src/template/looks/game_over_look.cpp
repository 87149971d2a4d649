// The game-over screen: the level on the ribbon at the top, and on the cream card a dizzy face, what went
// wrong, the green skip button with its video mark and the quiet try again below it.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/game_over/game_over_controller.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

namespace {

void BuildView(engine::Object& root) {
    auto& view = root.AddComponent<Kelvane::GameOverView>();
    PopupFrame frame = PopupScreen(root, "level 1", {.at = {0, -40}, .size = {700, 760}, .depth = 3});
    view.background = frame.background;
    view.top = frame.top;
    view.lblLevel = frame.title;
    view.popup = frame.card;
    engine::Object& popup = frame.card.GetObject();
    Text(popup, "😵", {.at = {0, 250}, .size = {200, 200}, .depth = 4}, 170);
    Text(popup, Tr("gameover_title"), {.at = {0, 105}, .size = {600, 90}, .depth = 4}, 66);
    auto& prompt = Text(popup, Tr("gameover_prompt"), {.at = {0, 10}, .size = {620, 110}, .depth = 4}, 40);
    prompt.wrap = true;
    view.btnSkip = Button(popup, "Skip",
                          {.place = {.at = {0, -140}, .size = {430, 140}, .depth = 5},
                           .caption = Tr("gameover_skip"),
                           .icon = "🎬"});
    view.btnRestart = Button(popup, "Restart",
                             {.place = {.at = {0, -290}, .size = {400, 90}, .depth = 5},
                              .caption = Tr("gameover_restart"),
                              .fontSize = 44,
                              .quiet = true});
}

}  // namespace

void RegisterGameOverView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::GameOverController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
