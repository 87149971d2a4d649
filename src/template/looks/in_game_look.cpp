// The template HUD: the level progress at the top, a pill between two round level badges with a green fill
// and a white roller on its end; the slots of the cash bar, the restart bar, the drop button, the booster
// buttons and the older hospital panels; and the dimming layer of the breaks. The edge bars hold nothing
// in play and stay faded out.

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/widgets/panel.h"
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
#include "template/shops/skin_shop_menu.h"
#include "template/shops/upgrades_shop_menu.h"

namespace Kelvane::looks {

using engine::Color;

namespace {

const Color kInk = Color::Hex("27335C");
/// The fill's ends lie under the badges: a share of fillOffset of the bar on each side.
constexpr float kBarLength = 528;
constexpr float kBadge = 96;
/// The older panels stand in front of the HUD's buttons, and the break window in front of the dimming.
constexpr int kPanelsDepth = 25;
constexpr int kBreakDepth = 40;

/// A widget of its own template where the HUD keeps its slot.
engine::Object& Part(engine::Object& parent, const char* path, std::string name, glm::vec2 at) {
    engine::World& world = engine::World::Current();
    engine::Object* part =
        world.Instantiate(*world.GetResources().FindTemplate(path), &parent, std::move(name));
    part->SetLocalPosition({at, 0});
    return *part;
}

/// A layer of its own over the HUD's widgets, for a panel or window that stands in front of them.
engine::Object& Layer(engine::Object& parent, std::string name, int depth) {
    engine::Object* layer = parent.CreateChild(std::move(name));
    auto& panel = layer->AddComponent<engine::widgets::Panel>();
    panel.SetSize(kViewSize);
    panel.depth = depth;
    return *layer;
}

/// A window kept at alpha 0 between its showings takes no touch while it cannot be seen.
struct TouchableWhileSeen : engine::Behaviour {
    engine::Ref<Kelvane::UIElement> window;

private:
    /// Every touch target of the window as it stands once awake, whose buttons have taken their targets.
    void Start() override {
        for (auto* widget : GetObject().GetComponentsInChildren<engine::widgets::Widget>(true))
            if (widget->raycastTarget) targets.emplace_back(widget);
    }
    void LateUpdate() override {
        if (!window) return;
        const bool seen = window->Alpha() > 0.01f;
        for (const auto& target : targets)
            if (target) target->raycastTarget = seen;
    }

    std::vector<engine::Ref<engine::widgets::Widget>> targets;
};

/// What the HUD asks of an older panel or of the reward button on its slot: that it hide.
template <class P>
struct HidesWithTheHud : engine::Behaviour, Kelvane::IHudPanel {
    engine::Ref<P> panel;
    void Hide() override {
        if (panel) panel->Hide();
    }
};

/// The panel on a layer of its own in front of the HUD's buttons; the layer is its slot.
template <class P>
engine::Ref<engine::Object> PanelPart(engine::Object& parent, const char* path, std::string name,
                                      glm::vec2 at) {
    engine::Object& layer = Layer(parent, name + "Layer", kPanelsDepth);
    engine::Object& part = Part(layer, path, std::move(name), at);
    P* panel = part.GetComponent<P>();
    layer.AddComponent<HidesWithTheHud<P>>().panel = panel;
    part.AddComponent<TouchableWhileSeen>().window = panel;
    return &layer;
}

/// The booster button as the HUD knows it: by its booster's name.
struct NamedBooster : engine::Behaviour, Kelvane::IBoosterButton {
    engine::Ref<Kelvane::InGameBonusController> button;
    const std::string& BonusName() const override { return button->bonusName; }
};

/// A booster button with its own picture and name.
engine::Ref<engine::Object> Booster(engine::Object& parent, const char* name, const char* glyph,
                                    const char* term, glm::vec2 at) {
    engine::Object& part = Part(parent, kBoosterButtonPath, std::string("Booster") + name, at);
    auto& button = *part.GetComponent<Kelvane::InGameBonusController>();
    button.bonusName = name;
    const auto labels = part.GetComponentsInChildren<engine::widgets::Label>(true);
    if (labels.size() >= 2) {
        labels[0]->SetText(glyph);
        labels[1]->SetText(engine::Localization::Translate(term));
    }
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
    view.inGameBonuses = {Booster(*content, "RS", "🛼", "booster_rs", {330, 260}),
                          Booster(*content, "VipDay", "👑", "booster_vipDay", {330, 60})};
    view.assistanceMenu =
        PanelPart<Kelvane::OlderPanel>(*content, kAssistanceMenuPath, "AssistanceMenu", {0, 0});
    view.idlePointsMenu =
        PanelPart<Kelvane::OlderPanel>(*content, kIdlePointsMenuPath, "IdlePointsMenu", {0, 0});
    view.vipCaseMenu = PanelPart<Kelvane::OlderPanel>(*content, kVIPCaseMenuPath, "VIPCaseMenu", {0, 0});
    view.upgradesShopMenu =
        PanelPart<Kelvane::UpgradesShopMenu>(*content, kUpgradesShopMenuPath, "UpgradesShopMenu", {0, 0});
    view.skinShopMenu = PanelPart<Kelvane::SkinShopMenu>(*content, kSkinShopMenuPath, "SkinShopMenu", {0, 0});
    auto& dark = Sprite(root, "DarkBackground", "white", {.depth = 30}, Color::Hex("10142B"));
    dark.SetAnchor(&root, 0, 0, 0, 0);
    dark.SetAlpha(0);
    view.darkBackground = dark;
    // The break window stands over the dimmed HUD.
    engine::Object& breakAd =
        Part(Layer(root, "TakeBreakAdLayer", kBreakDepth), kTakeBreakAdPath, "TakeBreakAd", {0, 0});
    auto& window = *breakAd.GetComponent<Kelvane::TakeBreakAd>();
    window.inGameView = &root;
    breakAd.AddComponent<TouchableWhileSeen>().window = window;
    root.AddComponent<DimsForABreak>().view = view;
    view.takeBreakAd = &breakAd;
}

}  // namespace

void RegisterInGameView(engine::Resources& resources) {
    resources.RegisterTemplate(Kelvane::InGameController::kViewPath, BuildView);
}

}  // namespace Kelvane::looks
