// The loading screen: the game's floor as a backdrop, its name over it, and a spinner of spokes that the
// overlay turns a spoke a step.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/scene/object.h"
#include "ui/overlays/live_overlays.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr float kTile = 138;  // the checkered floor: six tiles across the reference width
constexpr int kTileRows = 14;
constexpr int kTileColumns = 6;
constexpr float kLogoY = 180;
constexpr float kLogoIcon = 250;
constexpr float kTitleSize = 168;
constexpr float kTitleOutline = 12;
struct Glow {
    float size;
    float alpha;
};
constexpr Glow kGlows[] = {{760, 0.18f}, {600, 0.22f}, {440, 0.28f}};
constexpr float kSpinnerY = -430;
constexpr float kSpinnerDisc = 190;
constexpr int kSpokes = 12;  // the overlay turns 30 degrees a step: one spoke
constexpr float kSpokeRadius = 52;
constexpr glm::vec2 kSpoke{18, 44};
constexpr float kFaintestSpoke = 0.22f;
constexpr float kCaptionY = -580;
constexpr float kCaptionSize = 60;
constexpr float kCaptionOutline = 5;

void Floor(engine::Object& parent) {
    auto& floor = ui::Panel(parent, {.box = {.fill = true}, .color = palette::kFloor, .radius = 0});
    floor.GetObject().SetName("Backdrop");
    // Tiles from the top left; the rows run past the bottom of tall screens.
    for (int row = 0; row < kTileRows; ++row)
        for (int column = row % 2; column < kTileColumns; column += 2)
            ui::Panel(floor.GetObject(),
                      {.box = {.size = {kTile, kTile},
                               .at = {kTile * static_cast<float>(column), -kTile * static_cast<float>(row)},
                               .anchor = TextAnchor::UpperLeft},
                       .color = palette::kFloorDeep,
                       .radius = 0})
                .raycastTarget = false;
}

engine::Object& Spinner(engine::Object& parent) {
    auto& disc = ui::Pill(parent, {.size = {kSpinnerDisc, kSpinnerDisc}, .at = {0, kSpinnerY}});
    disc.GetObject().SetName("SpinnerDisc");
    engine::Object& spinner =
        ui::Element(disc.GetObject(), "Spinner", {.size = {kSpinnerDisc, kSpinnerDisc}}).GetObject();
    // Spokes fade clockwise from the brightest, so that turning counter-clockwise leads with it.
    for (int i = 0; i < kSpokes; ++i) {
        const float share = static_cast<float>(i) / kSpokes;
        const float degrees = 90 - 360 * share;
        const float radians = glm::radians(degrees);
        const float alpha = 1 - (1 - kFaintestSpoke) * share;
        auto& spoke = ui::Pill(
            spinner, {.size = kSpoke, .at = glm::vec2(std::cos(radians), std::sin(radians)) * kSpokeRadius},
            engine::kWhite.WithAlpha(alpha));
        spoke.GetObject().SetLocalEuler({0, 0, degrees - 90});
        spoke.raycastTarget = false;
    }
    return spinner;
}

}  // namespace

LoadingOverlay& Loading(engine::Object& manager) {
    engine::Object* container = nullptr;
    LoadingOverlay& screen = MakeScreen<LoadingOverlay>(
        manager,
        {.name = "LoadingOverlay", .depth = depth::kLoading, .entity = Torvik::UI::UIEntity::Loading},
        container);
    Floor(*container);
    // A soft light behind the name.
    for (const Glow& glow : kGlows)
        ui::Panel(*container, {.box = {.size = glm::vec2(glow.size), .at = {0, kLogoY + kTitleSize * 0.5f}},
                               .color = engine::kWhite.WithAlpha(glow.alpha),
                               .radius = glow.size / 2})
            .raycastTarget = false;
    Icon(*container, "🏥", {.size = {kLogoIcon * kIconAspect, kLogoIcon}, .at = {0, kLogoY + kTitleSize}});
    ui::Label(*container, Tr("game_title"),
              {.box = {.size = {760, LineBox(kTitleSize, kTitleOutline)}, .at = {0, kLogoY}},
               .fontSize = kTitleSize,
               .outline = kTitleOutline})
        .GetObject()
        .SetName("Title");
    screen._loadingImageRectTransform = &Spinner(*container);
    ui::Label(*container, Tr("loading_caption"),
              {.box = {.size = {700, LineBox(kCaptionSize, kCaptionOutline)}, .at = {0, kCaptionY}},
               .fontSize = kCaptionSize,
               .outline = kCaptionOutline});
    return screen;
}

}  // namespace content::screens
