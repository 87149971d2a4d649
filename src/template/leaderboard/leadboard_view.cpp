/*
 * Plays the popup's opening and closing, passes the button's click on as EventNext and chooses
 * flag sprites. Show activates the view with the Next button hidden; the button comes later
 * through ShowNextButton, called when the list has finished its move. Hide reverses the fades and
 * switches the view off at the end of the last one. Both restart the same tweens, so either may
 * interrupt the other.
 */
#include "template/leaderboard/leadboard_view.h"

#include "engine/canvas/localization.h"
#include "engine/scene/object.h"
#include "framework/inject/zel_inject.h"
#include "framework/screen/resize_screen_handler.h"
#include "framework/utils/zel_math.h"
#include "template/core/popup_animation.h"
#include "template/widgets/tween_extensions.h"
#include "template/widgets/ui_button_trigger.h"

namespace Kelvane {

using engine::Ease;

namespace {
constexpr float kFadeSeconds = 0.25f;
constexpr float kFadeAlpha = 0.75f;
constexpr float kPopupDelay = 0.25f;
constexpr float kPopupSmall = 0.5f;
}  // namespace

std::string SystemLanguageName() {
    const std::string& language = engine::Localization::Language();
    // Turns these two codes into names for FlagOfLanguage, which folds "ChineseSimplified" into
    // ChineseSimp. Other strings pass through unchanged.
    if (language == "en") return "English";
    if (language == "zh") return "ChineseSimplified";
    return language;
}

void LeadboardView::Describe(Zelmora::Inject::InjectMembers<LeadboardView>& inject) {
    inject.Field(&LeadboardView::resizeScreenHandler);
}

void LeadboardView::Awake() {
    UIElement::Awake();
    Zelmora::Inject::ZelInject::Inject(*this);
}

void LeadboardView::AddHandlers() {
    // Guards against a second Show without a Hide, which would subscribe twice and raise EventNext
    // twice for one click.
    if (_isHasHandlers) return;
    _isHasHandlers = true;
    btnNext->EventClick.Subscribe(this, &LeadboardView::OnNextClick);
}

void LeadboardView::RemoveHandlers() {
    if (!_isHasHandlers) return;
    _isHasHandlers = false;
    btnNext->EventClick.Unsubscribe(this, &LeadboardView::OnNextClick);
}

void LeadboardView::OnNextClick() {
    EventNext.Raise();
}

LeadboardView& LeadboardView::Show() {
    AddHandlers();
    SetActive(true);
    btnNext->SetActive(false);
    // A fade-out left running from Hide would switch the view off in the middle of this showing.
    _tweenFadeAlpha.Kill();
    _tweenFadeAlpha = UISpriteExtension::DoAlpha(*fade, 0, kFadeAlpha, kFadeSeconds).SetEase(Ease::OutSine);
    _tweenPopupAlpha.Kill();
    _tweenPopupAlpha =
        UIWidgetExtension::DoAlpha(*popup, 0, 1, kFadeSeconds).SetDelay(kPopupDelay).SetEase(Ease::OutSine);
    _tweenPopupScale.Kill();
    _tweenPopupScale = UIWidgetExtension::DoScale(*popup, glm::vec3(kPopupSmall), glm::vec3(1), kFadeSeconds)
                           .SetDelay(kPopupDelay)
                           .SetEase(Ease::OutBack);
    return *this;
}

LeadboardView& LeadboardView::Hide() {
    RemoveHandlers();
    engine::Ref<LeadboardView> self(this);
    _tweenFadeAlpha.Kill();
    // The backdrop starts to clear once the panel has gone, so the view stays active for about 0.5
    // s after Hide.
    _tweenFadeAlpha = UISpriteExtension::DoAlpha(*fade, 0, kFadeSeconds)
                          .SetDelay(kFadeSeconds)
                          .SetEase(Ease::InSine)
                          .OnComplete([self] {
                              // Once faded the popup goes, so that it lies over nothing a finger wants.
                              if (auto* view = self.Get()) view->SetActive(false);
                          });
    _tweenPopupAlpha.Kill();
    _tweenPopupAlpha = UIWidgetExtension::DoAlpha(*popup, 0, kFadeSeconds).SetEase(Ease::OutSine);
    _tweenPopupScale.Kill();
    _tweenPopupScale =
        UIWidgetExtension::DoScale(*popup, glm::vec3(kPopupSmall), kFadeSeconds).SetEase(Ease::InSine);
    return *this;
}

void LeadboardView::ShowNextButton(bool aVisible) {
    FadeButton(*btnNext, _tweenNext, aVisible);
}

std::string LeadboardView::GetRandomFlag() const {
    if (availableFlags.empty()) return "";
    const int count = static_cast<int>(availableFlags.size());
    return availableFlags[static_cast<size_t>(Zelmora::Utils::ZelRandom::Range(0, count - 1))].spriteName;
}

std::string LeadboardView::GetLocationFlag() const {
    return FlagOfLanguage(SystemLanguageName());
}

std::string LeadboardView::FlagOfLanguage(std::string_view aSystemLanguage) const {
    const bool chinese = aSystemLanguage == "Chinese" || aSystemLanguage == "ChineseSimplified" ||
                         aSystemLanguage == "ChineseTraditional";
    // A name outside the enum, such as "Swedish", becomes English and is then looked up like the
    // rest.
    const LanguageFlag language = Zelmora::Utils::ZelEnum::Parse<LanguageFlag>(
        chinese ? std::string_view("ChineseSimp") : aSystemLanguage, LanguageFlag::English);
    if (availableFlags.empty()) return "";
    for (const FlagItem& item : availableFlags)
        if (item.language == language) return item.spriteName;
    // Reached when the table has no entry for the parsed language: "Korean" with a table of
    // Spanish and English gives the Spanish flag, being first.
    return availableFlags.front().spriteName;
}

}  // namespace Kelvane
