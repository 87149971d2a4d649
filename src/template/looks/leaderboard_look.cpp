// The leaderboard: a tall cream card with the trophy title, the list of rivals in white rows (a flag, the
// place and the name), the player's golden row with its climb or fall arrow riding in the middle, and the
// green Next button.

#include <array>
#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/widgets/panel.h"
#include "template/leaderboard/leadboard_controller.h"
#include "template/leaderboard/leadboard_row.h"
#include "template/leaderboard/name_generator.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane::looks {

using engine::Color;
using Kelvane::LanguageFlag;

namespace {

constexpr const char* kRowPath = "UI/LeadboardView/LeadboardRow";
// The step from row to row, not the height of a card: a card of 104 leaves a gap of 16. The list's
// height follows from it, 5 * 120 = 600.
constexpr float kRowHeight = 120;
constexpr glm::vec2 kRowSize{600, 104};
constexpr int kVisibleRows = 5;
constexpr glm::vec2 kListSize{640, kRowHeight* kVisibleRows};

// Feeds both the glyph map of the rows and the view's list of flags, so a new language needs just
// one entry here and a larger count. A count above the number of entries would leave null glyphs,
// which FlagGlyphs cannot turn into strings.
constexpr std::array<std::pair<LanguageFlag, const char*>, 12> kFlags = {{
    {LanguageFlag::English, "🇬🇧"},
    {LanguageFlag::Russian, "🇷🇺"},
    {LanguageFlag::Spanish, "🇪🇸"},
    {LanguageFlag::German, "🇩🇪"},
    {LanguageFlag::French, "🇫🇷"},
    {LanguageFlag::Turkish, "🇹🇷"},
    {LanguageFlag::Portuguese, "🇧🇷"},
    {LanguageFlag::ChineseSimp, "🇨🇳"},
    {LanguageFlag::Japanese, "🇯🇵"},
    {LanguageFlag::Korean, "🇰🇷"},
    {LanguageFlag::Indonesian, "🇮🇩"},
    {LanguageFlag::Arabic, "🇸🇦"},
}};

// The one place where a flag's sprite name is made. The view hands out these names and the rows
// look their glyphs up by them, so both sides must go through here.
std::string FlagSprite(LanguageFlag language) {
    return "flag_" + std::string(engine::EnumName(language));
}

std::map<std::string, std::string, std::less<>> FlagGlyphs() {
    std::map<std::string, std::string, std::less<>> glyphs;
    for (const auto& [language, glyph] : kFlags) glyphs[FlagSprite(language)] = glyph;
    return glyphs;
}

const Color kRivalCard = Color::Hex("7FB8F0");
const Color kPlayerCard = Color::Hex("FFB92E");

/// A row that shows the player is golden, as the player's row was while it rode up or down the list.
class PlayerRowTint : public engine::Behaviour {
public:
    engine::Ref<engine::widgets::SpriteWidget> card;
    engine::Ref<engine::widgets::Label> name;

private:
    // Compares the text on show with kPlayerName at each late update, so the colour follows when
    // the row is given another name. The label has to hold that name unchanged, or the row turns
    // blue.
    void LateUpdate() override {
        // The colour only: the row's alpha is the list's to set.
        Color wanted = name->Text() == Kelvane::LeadboardController::kPlayerName ? kPlayerCard : kRivalCard;
        // A card faded to 0.4 keeps 0.4 through the change of colour.
        wanted.a = card->color.a;
        card->color = wanted;
    }
};

/// A row's parts over its card: the flag, the place and the name, left to right.
void FillRow(engine::Object& root, Kelvane::LeadboardRow& row, int depth) {
    // Across a row 600 wide the flag spans -282 to -198, the place -185 to -55 and the name -45 to
    // 285, so none overlaps its neighbour. The flag's glyph sits at depth + 1.
    row.sprFlag =
        GlyphIcon(root, "Flag", {.at = {-240, 0}, .size = {84, 84}, .depth = depth}, FlagGlyphs(), 64);
    auto& place = Text(root, "", {.at = {-120, 0}, .size = {130, 70}, .depth = depth}, 44);
    row.lblPlace = place;
    auto& name = Text(root, "", {.at = {120, 0}, .size = {330, 70}, .depth = depth}, 44);
    name.alignment = engine::TextAnchor::MiddleLeft;
    // Keeps a long name on one line; a second line would not suit the 70 high box.
    name.wrap = false;
    row.lblName = name;
}

void BuildRow(engine::Object& root) {
    // The card is the root's own widget, not a child made by Sprite, so the colour and alpha set
    // on the row's root are those of the card.
    auto& card = root.AddComponent<engine::widgets::SpriteWidget>();
    card.atlas = KitAtlas();
    card.SetSpriteName("card");
    card.SetSize(kRowSize);
    card.color = kRivalCard;
    card.depth = 1;
    auto& row = root.AddComponent<Kelvane::LeadboardRow>();
    FillRow(root, row, 2);
    auto& tint = root.AddComponent<PlayerRowTint>();
    tint.card = card;
    // FillRow must have run by now, since it is what sets lblName.
    tint.name = row.lblName;
}

/// The player's row: golden, a little larger than the others, with its arrows at the right.
engine::Ref<Kelvane::LeadboardRow> BuildRider(engine::Object& list) {
    // The caller passes the track as the parent, not the clipped "Rows" panel, so this row is not
    // cut off at the list's edge.
    engine::Object* object = list.CreateChild("CurrentRow");
    // Above the clipped rows.
    auto& panel = object->AddComponent<engine::widgets::Panel>();
    panel.SetSize(kRowSize);
    // One above the clip panel's 5. The depths below order the parts within this panel: lip 1,
    // card 2, texts 3, arrows 4.
    panel.depth = 6;
    auto& card = Sprite(*object, "Card", "button_face", {.size = kRowSize, .depth = 2}, kPlayerCard);
    Lip(card, 1);
    auto& row = object->AddComponent<Kelvane::LeadboardRow>();
    FillRow(*object, row, 3);
    auto arrow = [&](const char* name, const char* glyph, Color color) {
        // Both arrows share one place and start at alpha 0, so neither shows until one is raised.
        // An arrow spans 232 to 292 and reaches over the last 53 units of the name's box, hence
        // the higher depth.
        auto& sprite = Sprite(*object, name, "", {.at = {262, 0}, .size = {60, 60}, .depth = 4});
        auto& mark = Text(sprite.GetObject(), glyph, {.size = {60, 60}, .depth = 4}, 52);
        mark.color = color;
        sprite.SetAlpha(0);
        return engine::Ref<engine::widgets::SpriteWidget>(sprite);
    };
    row.sprUp = arrow("Up", "▲", Color::Hex("62DD45"));
    row.sprDown = arrow("Down", "▼", Color::Hex("FF6B6B"));
    return engine::Ref<Kelvane::LeadboardRow>(&row);
}

void BuildView(engine::Object& root) {
    auto& view = root.AddComponent<Kelvane::LeadboardView>();
    // Also gives the root its widget, which nothing else here adds.
    view.fade = Backdrop(root);
    auto& card = Sprite(root, "Popup", "panel", {.at = {0, -20}, .size = {720, 1160}, .depth = 3});
    view.popup = card;
    engine::Object& popup = card.GetObject();
    Text(popup, "🏆", {.at = {-230, 470}, .size = {120, 120}, .depth = 4}, 100);
    Text(popup, Tr("leaderboard_title"), {.at = {40, 470}, .size = {440, 110}, .depth = 4}, 72);

    // The track is 30 larger than the list each way, 670 by 630, which leaves a rim of 15 around
    // the clipped rows.
    auto& track =
        Sprite(popup, "List", "pill", {.at = {0, 40}, .size = kListSize + glm::vec2(30), .depth = 4},
               Color::Hex("27335C"));
    // The track itself takes the touches for the list, through the trigger on the same object.
    track.raycastTarget = true;
    auto& finger = track.GetObject().AddComponent<Kelvane::UIButtonTrigger>();
    finger.isAnimate = false;
    auto& list = track.GetObject().AddComponent<Kelvane::LeadboardList>();
    list.trigger = finger;
    engine::Object* rows = track.GetObject().CreateChild("Rows");
    auto& clip = rows->AddComponent<engine::widgets::Panel>();
    clip.SetSize(kListSize);
    clip.clipping = true;
    clip.depth = 5;
    list.container = clip;
    // A template path, not an object: BuildRow has to be registered under it by the time the list
    // makes its rows.
    list.rowPrefab = kRowPath;
    list.rowHeight = kRowHeight;
    list.padding = kRowHeight;
    list.curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    list.currentRow = BuildRider(track.GetObject());
    view.list = list;
    view.center = track;

    // Gives the view the same names that FlagGlyphs uses as keys; a name outside kFlags would show
    // no glyph.
    for (const auto& [language, glyph] : kFlags)
        view.availableFlags.push_back({language, FlagSprite(language)});
    // No colour is given, so the button takes the green shape with its built-in lip. It spans -530
    // to -390, clear of the track's lower edge at -275.
    view.btnNext = Button(popup, "Next",
                          {.place = {.at = {0, -460}, .size = {400, 140}, .depth = 5},
                           .caption = Tr("leaderboard_next"),
                           .icon = "▶"});
}

}  // namespace

// Both builders draw on the kit's atlas, so RegisterKit has to have run on the current world's
// resources before either template is built.
void RegisterLeaderboardView(engine::Resources& resources) {
    resources.RegisterTemplate(kRowPath, BuildRow);
    resources.RegisterTemplate(Kelvane::LeadboardController::kViewPath, BuildView);
    Kelvane::RegisterNameData(resources);
}

}  // namespace Kelvane::looks
