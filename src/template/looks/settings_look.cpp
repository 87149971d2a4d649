// The settings popup: the ribbon with its title, and on the cream card a line for the sound and one for the
// vibration, each with its icon and a green switch, the rating button, the version in small grey letters
// and the close cross at the card's corner.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/settings/settings_controller.h"
#include "template/settings/settings_toggle.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;
using Kelvane::SettingsToggle;

namespace {

/// This build's number.
constexpr const char* kBuildNumber = "1";
constexpr glm::vec2 kTrackSize{150, 76};
// Half the track is 75 and half the knob 32, so a travel of 37 puts the knob's edge at 69 and
// leaves 6 units at the end, the same margin as above and below it. Changing the track or knob
// size means working this out again.
constexpr float kKnobTravel = 37;

// Builds one line of the card and returns its switch. The component sits on the track, the only
// part of the line set here as a touch target, so the icon and the words don't react to a touch.
SettingsToggle& Toggle(engine::Object& card, std::string name, float y, std::string words,
                       std::map<std::string, std::string, std::less<>> icons) {
    auto& line = Sprite(card, std::move(name), "pill", {.at = {0, y}, .size = {580, 120}, .depth = 4},
                        Color::Hex("F3E6CC"));
    engine::Object& object = line.GetObject();
    auto& icon = GlyphIcon(object, "Icon", {.at = {-220, 0}, .size = {90, 90}, .depth = 5}, icons, 60);
    auto& label = Text(object, std::move(words), {.at = {-40, 0}, .size = {250, 80}, .depth = 5}, 48);
    label.alignment = engine::TextAnchor::MiddleLeft;
    label.wrap = false;

    // The grey track is the look of the off state. The green pill lies over it at the same size,
    // so its alpha alone decides which colour is seen.
    auto& hit = Sprite(object, "Switch", "pill", {.at = {185, 0}, .size = kTrackSize, .depth = 5},
                       Color::Hex("B8C2D9"));
    hit.raycastTarget = true;
    engine::Object& track = hit.GetObject();
    auto& trigger = track.AddComponent<Kelvane::UIButtonTrigger>();
    trigger.isAnimate = false;
    auto& toggle = track.AddComponent<SettingsToggle>();
    toggle.sprBackground =
        Sprite(track, "On", "pill", {.size = kTrackSize, .depth = 6}, Color::Hex("62DD45"));
    toggle.sprToggle = Sprite(track, "Knob", "round", {.size = {64, 64}, .depth = 7});
    toggle.sprIcon = icon;
    // Each state holds all that differs between the two looks: the knob at 37 or -37, the green
    // pill at alpha 1 or 0, and the icon's name. Those names must be keys of the icons map passed
    // in, or the icon finds no glyph of its own. Which state applies at first isn't chosen here.
    toggle.states = {{.state = SettingsToggle::State::On,
                      .togglePosition = kKnobTravel,
                      .backgroundAlpha = 1,
                      .iconSpriteName = "on"},
                     {.state = SettingsToggle::State::Off,
                      .togglePosition = -kKnobTravel,
                      .backgroundAlpha = 0,
                      .iconSpriteName = "off"}};
    return toggle;
}

void BuildView(engine::Object& root) {
    auto& view = root.AddComponent<Kelvane::SettingsView>();
    PopupFrame frame =
        PopupScreen(root, Tr("settings_title"), {.at = {0, -40}, .size = {700, 720}, .depth = 3});
    view.background = frame.background;
    view.top = frame.top;
    view.popup = frame.card;
    engine::Object& card = frame.card.GetObject();
    // Lines are 120 high, so centres at 220 and 80 leave a gap of 20 between them.
    view.toggleSounds = Toggle(card, "Sounds", 220, Tr("settings_sound"), {{"on", "🔊"}, {"off", "🔇"}});
    view.toggleVibro = Toggle(card, "Vibro", 80, Tr("settings_vibration"), {{"on", "📳"}, {"off", "📴"}});
    view.btnRateUs = Button(card, "RateUs",
                            {.place = {.at = {0, -110}, .size = {420, 140}, .depth = 5},
                             .caption = Tr("settings_rate"),
                             .icon = "⭐",
                             .color = Color::Hex("3D9BFF")});
    // Left blank here; the view gets the label through lblVersion, and the number itself is
    // registered apart from the template.
    auto& version = Text(card, "", {.at = {0, -290}, .size = {560, 60}, .depth = 4}, 34);
    version.color = Color::Hex("7A86A8");
    version.outlineWidth = 0;
    view.lblVersion = version;
    // The card is 700 by 720, so its corner is at (350, 360). The button's centre lies 35 inside
    // it on both axes, and with a half size of 52 it reaches 17 past each edge.
    view.btnClose = Button(card, "Close",
                           {.place = {.at = {315, 325}, .size = {104, 104}, .depth = 6},
                            .caption = "✕",
                            .color = Color::Hex("FF6B6B"),
                            .fontSize = 60});
}

}  // namespace

void RegisterSettingsView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::SettingsController::kViewPath, BuildView);
    auto build = std::make_shared<Kelvane::BuildVersion>();
    // The value has to be set before the pointer is moved into the registry, since build is empty
    // afterwards.
    build->value = kBuildNumber;
    resources.Register<Kelvane::BuildVersion>(Kelvane::BuildVersion::kPath, std::move(build));
}

}  // namespace Kelvane::looks
