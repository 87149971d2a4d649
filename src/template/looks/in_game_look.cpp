// The template HUD: the level progress at the top, a pill between two round level badges with a green fill
// and a white roller on its end; the slots of the cash bar, the restart bar, the drop button, the booster
// buttons and the older hospital panels; and the dimming layer of the breaks. The edge bars hold nothing
// in play and stay faded out.

#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "template/core/panel_links.h"
#include "template/core/screen_links.h"
#include "template/hud/in_game_bonus_controller.h"
#include "template/hud/in_game_reward_video_button.h"
#include "template/hud/take_break_ad.h"
#include "template/hud_widgets/hud_bars.h"
#include "template/hud_widgets/hud_pieces.h"
#include "template/in_game/in_game_controller.h"
#include "template/in_game/level_progress.h"
#include "template/looks/hud_widgets_look.h"
#include "template/looks/kit.h"
#include "template/looks/views.h"
#include "template/panels/older_panel.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

constexpr glm::vec2 kViewSize{848, 1812};
const Color kInk = Color::Hex("27335C");
/// The fill's ends lie under the badges: a share of fillOffset of the bar on each side.
constexpr float kBarLength = 528;
constexpr float kBadge = 96;

/// An empty object where a widget made elsewhere sits, at a point of the content.
engine::Ref<engine::Object> Slot(engine::Object& parent, std::string name, glm::vec2 at, glm::vec2 size) {
    engine::Object* slot = parent.CreateChild(std::move(name));
    slot->SetLocalPosition({at, 0});
    slot->AddComponent<engine::widgets::Widget>().SetSize(size);
    return slot;
}

/// A widget of its own template where the HUD keeps its slot.
engine::Object& Part(engine::Object& parent, const char* path, std::string name, glm::vec2 at) {
    engine::World& world = engine::World::Current();
    engine::Object* part =
        world.Instantiate(*world.GetResources().FindTemplate(path), &parent, std::move(name));
    part->SetLocalPosition({at, 0});
    return *part;
}

/// What the HUD asks of an older panel or of the reward button on its slot: that it hide.
template <class P>
struct HidesWithTheHud : engine::Behaviour, Kelvane::IHudPanel {
    engine::Ref<P> panel;
    void Hide() override {
        if (panel) panel->Hide();
    }
};

template <class P>
engine::Ref<engine::Object> PanelPart(engine::Object& parent, const char* path, std::string name,
                                      glm::vec2 at) {
    engine::Object& part = Part(parent, path, std::move(name), at);
    part.AddComponent<HidesWithTheHud<P>>().panel = part.GetComponent<P>();
    return &part;
}

/// The booster button as the HUD knows it: by its booster's name.
struct NamedBooster : engine::Behaviour, Kelvane::IBoosterButton {
    engine::Ref<Kelvane::InGameBonusController> button;
    const std::string& BonusName() const override { return button->bonusName; }
};

engine::Ref<engine::Object> Booster(engine::Object& parent, const char* name, glm::vec2 at) {
    engine::Object& part = Part(parent, kBoosterButtonPath, std::string("Booster") + name, at);
    auto& button = *part.GetComponent<Kelvane::InGameBonusController>();
    button.bonusName = name;
    part.AddComponent<NamedBooster>().button = button;
    return &part;
}

/// The HUD as the break advert dims it.
struct DimsForABreak : engine::Behaviour, Kelvane::IGameUi {
    engine::Ref<Kelvane::InGameView> view;
    IGameUi& ShowGameUI() override {
        view->ShowGameUI();
        return *this;
    }
    IGameUi& HideGameUI() override {
        view->HideGameUI();
        return *this;
    }
    float GameUIFadeTime() const override { return view->gameUIFadeTime; }
};

void BuildProgress(engine::Object& content, Kelvane::InGameView& view) {
    engine::Object* object = content.CreateChild("LevelProgress");
    object->SetLocalPosition({0, 760, 0});
    object->AddComponent<engine::widgets::Widget>().SetSize({kBarLength + kBadge, kBadge});
    auto& progress = object->AddComponent<Kelvane::LevelProgress>();
    engine::Object* box = object->CreateChild("Container");
    auto& container = box->AddComponent<engine::widgets::Widget>();
    container.SetSize({kBarLength + kBadge, kBadge});
    progress.container = container;
    Sprite(*box, "Track", "pill", {.size = {kBarLength, 44}, .depth = 10}, kInk);
    auto& fill = Sprite(*box, "Fill", "bar_player", {.size = {kBarLength - 12, 30}, .depth = 11});
    fill.type = engine::ImageType::Filled;
    progress.fill = fill;
    auto& roller = Sprite(*box, "Roller", "round", {.size = {46, 46}, .depth = 12});
    Sprite(roller.GetObject(), "Dot", "round", {.size = {22, 22}, .depth = 13}, Color::Hex("62DD45"));
    progress.roller = roller;
    const auto badge = [&](const char* name, float x, Color color) {
        auto& disc =
            Sprite(*box, name, "round", {.at = {x, 0}, .size = glm::vec2(kBadge), .depth = 14}, kInk);
        Sprite(disc.GetObject(), "Face", "round", {.size = glm::vec2(kBadge - 14), .depth = 15}, color);
        return engine::Ref<engine::widgets::Label>(
            Text(disc.GetObject(), "1", {.at = {0, 2}, .size = glm::vec2(kBadge - 24), .depth = 16}, 52));
    };
    progress.currentLevel = badge("Current", -kBarLength / 2, Color::Hex("62DD45"));
    progress.nextLevel = badge("Next", kBarLength / 2, Color::Hex("FFB92E"));
    view.levelProgress = progress;
}

void BuildView(engine::Object& root) {
    root.AddComponent<engine::widgets::Widget>().SetSize(kViewSize);
    auto& view = root.AddComponent<Kelvane::InGameView>();
    view.top = Sprite(root, "Top", "white", {.size = {848, 200}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.bottom =
        Sprite(root, "Bottom", "white", {.size = {848, 200}, .depth = 1}, Color::Hex("27335C", 0.9f));
    view.top->SetAlpha(0);
    view.bottom->SetAlpha(0);
    engine::Object* content = root.CreateChild("Content");
    auto& contentWidget = content->AddComponent<engine::widgets::Widget>();
    contentWidget.SetSize(kViewSize);
    view.content = contentWidget;
    BuildProgress(*content, view);
    view.cashBar = CashCounter(*content, {-240, 640}, 20).GetObject();
    view.buttonsBar = RestartBar(*content, {320, 640}, 20).GetObject();
    view.dropButton = DropHandsButton(*content, {300, -620}, 20).GetObject();
    view.rewardButton =
        PanelPart<Kelvane::InGameRewardVideoButton>(*content, kRewardButtonPath, "RewardButton", {-240, 420});
    view.inGameBonuses = {Booster(*content, "RS", {330, 300}), Booster(*content, "VipDay", {330, 100})};
    view.assistanceMenu =
        PanelPart<Kelvane::OlderPanel>(*content, kAssistanceMenuPath, "AssistanceMenu", {0, 0});
    view.idlePointsMenu =
        PanelPart<Kelvane::OlderPanel>(*content, kIdlePointsMenuPath, "IdlePointsMenu", {0, 0});
    view.vipCaseMenu = PanelPart<Kelvane::OlderPanel>(*content, kVIPCaseMenuPath, "VIPCaseMenu", {0, 0});
    view.upgradesShopMenu = Slot(*content, "UpgradesShopMenu", {0, 0}, kViewSize);
    view.skinShopMenu = Slot(*content, "SkinShopMenu", {0, 0}, kViewSize);
    auto& dark = Sprite(root, "DarkBackground", "white", {.depth = 30}, Color::Hex("10142B"));
    dark.SetAnchor(&root, 0, 0, 0, 0);
    dark.SetAlpha(0);
    view.darkBackground = dark;
    // The break window stands over the dimmed HUD.
    engine::Object& breakAd = Part(root, kTakeBreakAdPath, "TakeBreakAd", {0, 0});
    breakAd.GetComponent<Kelvane::TakeBreakAd>()->inGameView = &root;
    root.AddComponent<DimsForABreak>().view = view;
    view.takeBreakAd = &breakAd;
}

}  // namespace

void RegisterInGameView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::InGameController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
