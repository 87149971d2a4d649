#pragma once
// The leaderboard popup: the list of rivals with the player's row, and a Next button that comes when the
// player's row has arrived.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/widgets/sprite_widget.h"
#include "framework/inject/inject_members.h"
#include "template/core/ui_element.h"

namespace Kelvane {

class LeadboardList;
class ResizeScreenHandler;
class UIButtonTrigger;

/// The languages that have a flag; each name but ChineseSimp is the engine's name of that language.
enum class LanguageFlag {
    English = 0,
    Russian = 1,
    Spanish = 2,
    German = 3,
    French = 4,
    Turkish = 5,
    Portuguese = 6,
    ChineseSimp = 7,
    Japanese = 8,
    Korean = 9,
    Indonesian = 10,
    Arabic = 11
};

/// The engine's name of the device's language: "English", "ChineseSimplified" and so on.
std::string SystemLanguageName();

class LeadboardView : public UIElement {
public:
    struct FlagItem {
        LanguageFlag language = LanguageFlag::English;
        /// The flag's sprite in the view's atlas.
        std::string spriteName;
    };

    engine::Event<> EventNext;
    // Set by the scene.
    engine::Ref<engine::widgets::SpriteWidget> fade;
    engine::Ref<engine::widgets::Widget> popup;
    engine::Ref<LeadboardList> list;
    std::vector<FlagItem> availableFlags;
    engine::Ref<UIButtonTrigger> btnNext;
    engine::Ref<engine::widgets::Widget> center;

    engine::Ref<ResizeScreenHandler> resizeScreenHandler;
    static void Describe(Zelmora::Inject::InjectMembers<LeadboardView>& inject);

    LeadboardView& Show();
    /// Fades the popup out; the view hides itself once it has gone, so that it catches no touch.
    LeadboardView& Hide();
    void ShowNextButton(bool aVisible);
    /// Any flag of the table; "" without one.
    std::string GetRandomFlag() const;
    /// The flag of the device's language.
    std::string GetLocationFlag() const;
    /// The flag of the language of that engine name: the three Chinese ones share one, and a language
    /// without a flag shows the English one, or else the table's first.
    std::string FlagOfLanguage(std::string_view aSystemLanguage) const;

private:
    void Awake() override;
    void AddHandlers();
    void RemoveHandlers();
    void OnNextClick();

    bool _isHasHandlers = false;
    engine::Tween _tweenFadeAlpha, _tweenPopupAlpha, _tweenPopupScale, _tweenNext;
};

}  // namespace Kelvane

template <>
struct engine::EnumNames<Kelvane::LanguageFlag> {
    using E = Kelvane::LanguageFlag;
    static constexpr std::array<std::pair<E, std::string_view>, 12> values = {
        {{E::English, "English"},
         {E::Russian, "Russian"},
         {E::Spanish, "Spanish"},
         {E::German, "German"},
         {E::French, "French"},
         {E::Turkish, "Turkish"},
         {E::Portuguese, "Portuguese"},
         {E::ChineseSimp, "ChineseSimp"},
         {E::Japanese, "Japanese"},
         {E::Korean, "Korean"},
         {E::Indonesian, "Indonesian"},
         {E::Arabic, "Arabic"}}};
};
