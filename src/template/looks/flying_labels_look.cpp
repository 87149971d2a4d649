// The flying labels: white outlined words over the world, and a bigger "+N 💰" for coins.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "framework/core/zel_entity.h"
#include "template/flying/flying_labels_controller.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"

namespace Kelvane::looks {

namespace {

constexpr const char* kDefaultPath = "UI/FlyingLabelsView/DefaultLabel";
// The coin file has a constant of this name with another path; they stay apart because each is
// local to its own source file.
constexpr const char* kCoinPath = "UI/FlyingLabelsView/CoinLabel";
constexpr float kRiseSpeed = 70;

// Builds both kinds of label; box and outline follow the font size, so a new size needs no other
// change. Size 52 gives a box 72.8 high and an outline of 5.2, size 64 gives 89.6 and 6.4. The
// width stays at 420 for both, which limits how long a text fits.
void BuildLabel(engine::Object& root, float fontSize, const char* prefix, const char* postfix) {
    auto& text = root.AddComponent<engine::widgets::Label>();
    text.SetSize({420, fontSize * 1.4f});
    text.fontSize = fontSize;
    text.outlineWidth = fontSize / 10;
    text.depth = 40;
    root.AddComponent<Zelmora::Core::ZelEntity>();
    auto& label = root.AddComponent<Kelvane::FlyingLabel>();
    label.flyingSpeed = kRiseSpeed;
    label.prefix = prefix;
    label.postfix = postfix;
}

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>();
    auto& view = root.AddComponent<Kelvane::FlyingLabelsView>();
    // The paths here have to match those registered below, as each entry refers to its template by
    // path.
    view.labels = {{kDefaultPath, "Default", 6}, {kCoinPath, "Coin", 10}};
}

}  // namespace

void RegisterFlyingLabelsView(engine::Resources& resources) {
    // A template builder receives only the root object, so these lambdas supply the font size and
    // the affixes that tell the two labels apart.
    resources.RegisterTemplate(kDefaultPath, [](engine::Object& root) { BuildLabel(root, 52, "", ""); });
    resources.RegisterTemplate(kCoinPath, [](engine::Object& root) { BuildLabel(root, 64, "+", " 💰"); });
    resources.RegisterTemplate(Kelvane::FlyingLabelsController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
