// The icons that fly to the counters: cash, ticket and key, the same icons as the counters they land on.
// They pop up, scatter, and shrink a little into the counter.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/scene/object.h"
#include "ui/overlays/flying_items_overlay.h"

namespace content::screens {

namespace {

constexpr float kIcon = 96;
constexpr float kPopScale = 1.2f;
constexpr float kPopAt = 0.15f;
constexpr float kLandingScale = 0.7f;

engine::Template IconTemplate(const char* glyph) {
    return [glyph](engine::Object& root) {
        root.AddComponent<engine::RectTransform>().sizeDelta = {kIcon * kIconAspect, kIcon};
        Icon(root, glyph, {.size = {kIcon * kIconAspect, kIcon}});
    };
}

}  // namespace

FlyingItemsOverlay& FlyingItems(engine::Object& manager) {
    engine::Object* container = nullptr;
    FlyingItemsOverlay& screen = MakeScreen<FlyingItemsOverlay>(manager,
                                                                {.name = "FlyingItemsOverlay",
                                                                 .depth = depth::kFlyingItems,
                                                                 .immunityToHiding = true,
                                                                 .letsTouchesThrough = true},
                                                                container);
    screen.itemsPrefabs = {IconTemplate("💵"), IconTemplate("🎫"), IconTemplate("🔑")};
    // Over its life an icon pops up, holds, and shrinks into the counter.
    screen.scaleAnimationCurve = engine::AnimationCurve(
        {{0, 0, 0, 8}, {kPopAt, kPopScale, 0, 0}, {0.75f, 1, 0, 0}, {1, kLandingScale, -1.2f, 0}});
    // The flight speeds up into the counter; the scatter slows down as it spreads.
    screen.movingAnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}});
    screen.scatteringMovingAnimationCurve = engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    return screen;
}

}  // namespace content::screens
