// The layer of health bars: a dark pill with a pale trailing fill under the bright one, green for the
// player and red for an enemy; the player's pill flashes red when the value runs low.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"

namespace Kelvane::looks {

namespace {

constexpr const char* kItemPath = "UI/HealthBarView/HealthBarItem";
constexpr float kFillHeight = 22;
constexpr float kFrame = 7;

void BuildItem(engine::Object& root) {
    auto& frame = root.AddComponent<engine::widgets::Widget>();
    auto& bar = root.AddComponent<Kelvane::HealthBarItem>();
    const float full = static_cast<float>(bar.offset) + bar.width;
    frame.SetSize({full + 2 * kFrame, kFillHeight + 2 * kFrame});
    bar.background = Sprite(root, "Background", "pill", {.size = frame.Size(), .depth = 20});
    // The fills grow rightwards from the left end of the frame.
    const auto fillAt = [&](const char* name, const char* sprite, engine::Color color, int depth) {
        auto& fill = Sprite(root, name, sprite,
                            {.at = {-full / 2, 0}, .size = {full, kFillHeight}, .depth = depth}, color);
        fill.pivot = {0, 0.5f};
        return engine::Ref<engine::widgets::SpriteWidget>(fill);
    };
    bar.previousFill = fillAt("PreviousFill", "bar", engine::Color::Hex("FFE9C2"), 21);
    bar.fill = fillAt("Fill", "bar_player", engine::kWhite, 22);
    bar.defaultColor = engine::Color::Hex("1E2747", 0.85f);
    bar.blinkColors = {engine::Color::Hex("FF4D4D"), engine::Color::Hex("1E2747", 0.85f)};
    bar.visuals = {{Kelvane::HealthBarKind::Player, "bar_player"},
                   {Kelvane::HealthBarKind::Enemy, "bar_enemy"}};
    bar.fillCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>();
    auto& view = root.AddComponent<Kelvane::HealthBarView>();
    view.healthBarItemPrefab = kItemPath;
    view.container = root.CreateChild("Container");
}

}  // namespace

void RegisterHealthBarView(engine::Resources& resources) {
    resources.RegisterTemplate(kItemPath, BuildItem);
    resources.RegisterTemplate(Kelvane::HealthBarController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
