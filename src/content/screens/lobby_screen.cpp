// Over the level before the first touch: the game's name, and a finger on the stick with "Tap to play".
// Every touch goes on to the stick below.

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "content/screens/stick_layout.h"
#include "engine/animation/tweens.h"
#include "engine/scene/object.h"
#include "ui/overlays/live_overlays.h"

namespace content::screens {

namespace {

namespace ui = engine::ui;
using engine::TextAnchor;

constexpr float kTitleTop = 250;
constexpr float kTitleSize = 150;
constexpr float kTitleOutline = 11;
constexpr float kHintSize = 56;
// With insets of 28 at the sides and 8 above and below, the 440 by 104 pill leaves 384 by 88 for
// the words at size 56. A longer translation has to fit that width.
constexpr glm::vec2 kHintPill{440, 104};
constexpr float kHintAboveStick = 280;
constexpr float kFingerSize = 150;
constexpr glm::vec2 kFingerFromStick{30, -24};  // the fingertip, just under the knob's centre
constexpr float kFingerPressScale = 0.82f;
constexpr double kFingerPressSeconds = 0.45;

}  // namespace

// Builds the screen and returns its overlay. Nothing here listens for a touch: letsTouchesThrough
// passes touches on, and the outro fades the screen over a quarter of a second.
LobbyOverlay& Lobby(engine::Object& manager) {
    engine::Object* container = nullptr;
    LobbyOverlay& screen = MakeScreen<LobbyOverlay>(manager,
                                                    {.name = "LobbyOverlay",
                                                     .depth = depth::kLobby,
                                                     .entity = Torvik::UI::UIEntity::MainMenu,
                                                     .outro = Torvik::UI::UIAnimationType::Opacity,
                                                     .duration = 0.25f,
                                                     .letsTouchesThrough = true},
                                                    container);
    ui::Label(*container, Tr("game_title"),
              {.box = {.size = {760, LineBox(kTitleSize, kTitleOutline)},
                       .at = {0, -kTitleTop},
                       .anchor = TextAnchor::UpperCenter},
               .fontSize = kTitleSize,
               .outline = kTitleOutline})
        .GetObject()
        .SetName("Title");

    // The pill and the finger are both placed from stick::kRest with the same lower anchor, so
    // they follow the stick if its resting place is changed. The pill is 280 above that point.
    auto& hint = ui::Pill(*container, {.size = kHintPill,
                                       .at = stick::kRest + glm::vec2(0, kHintAboveStick),
                                       .anchor = TextAnchor::LowerCenter});
    hint.GetObject().SetName("Hint");
    ui::Label(hint.GetObject(), Tr("lobby_tapToPlay"),
              {.box = {.fill = true, .insets = {28, 8, 28, 8}}, .fontSize = kHintSize});

    // The finger presses the knob, over and over.
    engine::Text& finger = Icon(*container, "👆",
                                {.size = {kFingerSize * kIconAspect, kFingerSize},
                                 .at = stick::kRest + kFingerFromStick,
                                 .anchor = TextAnchor::LowerCenter});
    // The pivot moves to the middle of the top edge, where the fingertip is, so scaling keeps the
    // tip in place. Around the centre, shrinking 150 units to 0.82 would pull the tip down by 13.5
    // on every press.
    finger.GetRectTransform().pivot = {0.5f, 1};
    // Yoyo plays the scale to 0.82 and then back, so a full press and release takes 0.9 seconds. A
    // loop count of -1 repeats it without end.
    engine::tweens::LocalScale(finger.GetObject(), glm::vec3(kFingerPressScale), kFingerPressSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return screen;
}

}  // namespace content::screens
