// The toast: white words on a dark pill, a little below the middle of the screen; it lets every touch
// through.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/panel.h"
#include "template/hud_widgets/popup_notify.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"

namespace Kelvane::looks {

namespace {

void BuildView(engine::Object& root) {
    auto& panel = root.AddComponent<engine::widgets::Panel>();
    panel.SetSize(kViewSize);
    panel.depth = 45;
    auto& view = root.AddComponent<Kelvane::PopupNotifyView>();
    engine::Object* holder = root.CreateChild("Place");
    holder->SetLocalPosition({0, -260, 0});
    auto& container = holder->CreateChild("Container")->AddComponent<engine::widgets::Widget>();
    container.SetSize({700, 130});
    container.SetAlpha(0);
    view.container = container;
    Sprite(container.GetObject(), "Pill", "pill", {.size = {700, 130}, .depth = 1},
           engine::Color::Hex("1E2747", 0.9f));
    auto& words = Text(container.GetObject(), "", {.size = {640, 100}, .depth = 2}, 44);
    words.wrap = true;
    view.description = words;
}

}  // namespace

void RegisterPopupNotifyView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::PopupNotifyController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
