#pragma once
// What every screen of the first scene shares: its own root canvas at a fixed depth, a canvas group for
// fades and touches, a container that moves, and the colours of the interface.

#include <string>
#include <string_view>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "ui/screens/ui_controller.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace content::screens {

namespace palette {
inline const engine::Color kInk = engine::ui::kOutline;
inline const engine::Color kCounterPill = engine::ui::kPill;
inline const engine::Color kFloor = engine::Color::Hex("B4ECF5");
inline const engine::Color kFloorDeep = engine::Color::Hex("A5E4F1");
inline const engine::Color kBadge = engine::Color::Hex("FF4D4D");
inline const engine::Color kBadgeRim = engine::Color::Hex("FFFFFF");
inline const engine::Color kCard = engine::Color::Hex("FFFFFF");
inline const engine::Color kCardLip = engine::Color::Hex("B8C2D9");
inline const engine::Color kToast = engine::Color::Hex("1E2747", 0.92f);
inline const engine::Color kDim = engine::Color::Hex("1E2747", 0.78f);
inline const engine::Color kRibbon = engine::Color::Hex("3D9BFF");
inline const engine::Color kRibbonLip = engine::Color::Hex("2A6FD1");
/// The ink of a window's quiet second choice ("maybe later", "no thanks").
inline const engine::Color kQuietInk = engine::Color::Hex("7A86A8");
}  // namespace palette

/// The advert banner's strip along the bottom of the screen; what lies low on the screen stands above it.
constexpr float kBannerStrip = 60;

/// Depths of the screens, bottom to top: each screen is its own canvas, so showing one never lifts it over
/// another of a higher depth (the flying icons stay over the counters they fly to).
namespace depth {
constexpr int kStick = 0;
constexpr int kPlaceholder = 5;
constexpr int kBanner = 8;
constexpr int kHud = 10;
constexpr int kLobby = 20;
constexpr int kWindow = 30;
constexpr int kToast = 40;
constexpr int kFlyingItems = 50;
constexpr int kAdvert = 70;
constexpr int kLoading = 100;
}  // namespace depth

struct ScreenSettings {
    std::string name;
    int depth = 0;
    Torvik::UI::UIType type = Torvik::UI::UIType::Overlay;
    /// Other unless the role is unique.
    Torvik::UI::UIEntity entity = Torvik::UI::UIEntity::Other;
    Torvik::UI::UIAnimationType intro = Torvik::UI::UIAnimationType::Instantly;
    Torvik::UI::UIAnimationType outro = Torvik::UI::UIAnimationType::Instantly;
    float duration = 0.3f;
    bool immunityToHiding = false;
    bool showOnStart = false;
    /// Touches go on to the screens and the world below.
    bool letsTouchesThrough = false;
};

/// A screen's object and the container inside it that its animations move.
struct ScreenParts {
    engine::Object& object;
    engine::Object& container;
    engine::CanvasGroup& group;
};

ScreenParts MakeScreenObject(engine::Object& manager, const ScreenSettings& settings);
void Configure(Torvik::UI::UIController& screen, const ScreenParts& parts, const ScreenSettings& settings);

/// A direct child of the manager carrying a screen of type T, set up and with its container wired.
template <class T>
T& MakeScreen(engine::Object& manager, const ScreenSettings& settings, engine::Object*& container) {
    const ScreenParts parts = MakeScreenObject(manager, settings);
    T& screen = parts.object.AddComponent<T>();
    Configure(screen, parts, settings);
    container = &parts.container;
    return screen;
}

/// The text of a term in the current language.
std::string Tr(std::string_view term);

/// The height of a line of the interface font, in font sizes.
constexpr float kLineHeight = 1.27f;
/// Width over height of an icon of the icon font.
constexpr float kIconAspect = 1.08f;
/// The box height in which a line of this size and outline fits unshrunk.
constexpr float LineBox(float fontSize, float outline) {
    return fontSize * kLineHeight + 2 * outline + 2;
}

/// A window's parts: a dimmed backdrop that takes the touches meant for the game, and the white card on it
/// with its title ribbon.
struct WindowParts {
    engine::Object& dim;
    engine::Object& card;
    engine::Text& title;
};
struct WindowLook {
    glm::vec2 size{700, 900};
    std::string title;
    /// Above the middle of the screen.
    float lift = 20;
};
WindowParts Window(engine::Object& container, const WindowLook& look);
/// The round white close button on the card's upper right corner.
engine::Button& CloseButton(engine::Object& card);
/// The close button of a window that only hides it, named for its window (the playtests find what they tap
/// by name, and the advert card's close button is the one named CloseButton).
engine::Button& HidingCloseButton(engine::Object& card, Torvik::UI::UIController& screen, const char* name);

/// A window on a screen of its own: the screen at the window depth, kept by the manager as the last one
/// opened, and the card on it.
struct WindowScreenLook {
    std::string name;
    WindowLook window;
    Torvik::UI::UIAnimationType intro = Torvik::UI::UIAnimationType::ScaleWithOpacity;
    Torvik::UI::UIAnimationType outro = Torvik::UI::UIAnimationType::Opacity;
    float duration = 0.3f;
};
template <class T>
struct WindowScreen {
    T& screen;
    WindowParts window;
};
template <class T>
WindowScreen<T> MakeWindowScreen(engine::Object& manager, const WindowScreenLook& look) {
    engine::Object* container = nullptr;
    T& screen = MakeScreen<T>(manager,
                              {.name = look.name,
                               .depth = depth::kWindow,
                               .type = Torvik::UI::UIType::Screen,
                               .intro = look.intro,
                               .outro = look.outro,
                               .duration = look.duration},
                              container);
    return {screen, Window(*container, look.window)};
}

/// The words under a window's ribbon: ink on the card, wrapped, hanging `top` below the card's top.
struct PromptLook {
    glm::vec2 size{600, 120};
    float top = 100;
    float fontSize = 40;
};
engine::Text& Prompt(engine::Object& card, const std::string& text, const PromptLook& look);

/// A window's quiet second choice: grey words that take a tap.
engine::Button& QuietButton(engine::Object& parent, const std::string& text, const engine::ui::Box& box,
                            float fontSize);

/// The root of a row or card template laid out by its list: its size, also as the size it asks for.
void LaidOutRoot(engine::Object& root, glm::vec2 size);

/// An icon from the icon font, as large as fits its box: a picture, so no outline, and it never takes a
/// touch.
engine::Text& Icon(engine::Object& parent, std::string glyph, const engine::ui::Box& box);

}  // namespace content::screens
