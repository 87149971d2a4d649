/*
 * Turns names of screens and elements, widgets and world points into screen positions and taps
 * them through the Playtest. TapOn chains ScreenObject, ShownUnder and TapElement, and a failure
 * at one stage ends it with false before a touch is made. The advert functions read what the
 * device reports as showing, wait for that to change and tap the card's buttons by name. True from
 * a plain tap means only that the touch was sent, so a caller who needs its effect must wait for
 * it.
 */
#include "playtest/finger.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_name.h"
#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget.h"
#include "playtest/probe.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_wrapper.h"
#include "ui/screens/tkgui.h"
#include "ui/screens/ui_controller.h"

namespace playtest {

namespace {

// The walk does not stop at a match, so the test on found keeps later matches from replacing the
// first.
engine::Object* FirstShown(engine::Object& root, const std::string& name) {
    engine::Object* found = nullptr;
    root.ForEachInTree([&](engine::Object& o) {
        if (!found && o.Name() == name && o.ActiveInHierarchy()) found = &o;
    });
    return found;
}

bool CardUp() {
    return engine::device::Device::Adverts().Showing() != nullptr;
}

bool InterstitialUp() {
    const engine::device::HouseShowing* showing = engine::device::Device::Adverts().Showing();
    return showing && showing->format == engine::device::AdFormat::Interstitial;
}

}  // namespace

// Looks only at direct children of the TKGUI object. A hidden screen is returned as well, which is
// why TapOn tests ActiveSelf afterwards.
engine::Object* ScreenObject(const std::string& screenClass) {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return nullptr;
    for (int i = 0; i < ui->GetObject().ChildCount(); ++i) {
        engine::Object& child = *ui->GetObject().Child(i);
        auto* controller = child.GetComponent<Torvik::UI::UIController>();
        // typeid of the dereferenced controller names its actual class rather than UIController,
        // so a screen is matched by its own class.
        if (controller && engine::TypeName(typeid(*controller)) == screenClass) return &child;
    }
    return nullptr;
}

engine::Object* ShownUnder(engine::Object& root, const std::string& path) {
    engine::Object* at = &root;
    size_t from = 0;
    // With "Upgrade 2/AdButton" the first pass finds the slash at 9 and looks for "Upgrade 2"; the
    // second starts at 10, finds no slash and stops after "AdButton". There is no going back: when
    // the first shown match lacks the next name, the result is null even if a later match has it.
    while (at && from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        at = FirstShown(*at, name);
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return at;
}

bool TapElement(Playtest& play, engine::Object& element) {
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!rect || !element.ActiveInHierarchy()) return false;
    glm::vec2 min, max;
    Probe(play).ScreenRectOf(*rect, min, max);
    const glm::vec2 centre = (min + max) * .5f;
    const glm::vec2 screen = play.ScreenSize();
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
    play.Tap(centre);
    return true;
}

bool TapOn(Playtest& play, const std::string& screenClass, const std::string& path) {
    engine::Object* screen = ScreenObject(screenClass);
    if (!screen || !screen->ActiveSelf()) return false;
    engine::Object* element = ShownUnder(*screen, path);
    return element && TapElement(play, *element);
}

bool TapWidget(Playtest& play, const engine::widgets::Widget& widget) {
    if (!widget.GetObject().ActiveInHierarchy()) return false;
    const glm::vec2 centre = widget.ScreenPosition();
    const glm::vec2 screen = play.ScreenSize();
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return false;
    play.Tap(centre);
    return true;
}

glm::vec2 OnScreen(glm::vec3 at) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {-1, -1};
    const glm::vec3 p = camera->WorldToScreenPoint(at);
    // The sign of z tells whether the point lies in front of the camera. The pair (-1, -1) stands
    // for no place on the screen, and the range test in TapWorld refuses it.
    return p.z > 0 ? glm::vec2(p) : glm::vec2(-1, -1);
}

bool TapWorld(Playtest& play, glm::vec3 at) {
    const glm::vec2 point = OnScreen(at);
    const glm::vec2 screen = play.ScreenSize();
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return false;
    play.Tap(point);
    return true;
}

bool AdvertReady(Playtest& play, double seconds) {
    return play.WaitFor(
        [] {
            Kelvane::AdRewarded* rewarded = Kelvane::AdWrapper::Rewarded();
            return rewarded && rewarded->IsReady();
        },
        seconds);
}

bool WatchAdvert(Playtest& play) {
    using engine::device::Device;
    if (!play.WaitFor(CardUp, 2)) return false;
    // Showing is tested again inside the wait because the card can go before it rewards; the wait
    // then runs out and the result is false.
    if (!play.WaitFor([] { return Device::Adverts().Showing() && Device::Adverts().Showing()->rewarded; },
                      engine::device::LocalAdverts::kRewardedSeconds + 2))
        return false;
    play.Frames(10);
    Probe probe(play);
    play.Tap(probe.CentreOf("ActionButton"));
    return play.WaitFor([] { return !CardUp(); }, 2);
}

bool SkipAdvert(Playtest& play) {
    if (!play.WaitFor(CardUp, 2)) return false;
    play.Frames(60);
    Probe probe(play);
    play.Tap(probe.CentreOf("CloseButton"));
    return play.WaitFor([] { return !CardUp(); }, 2);
}

bool CloseInterstitial(Playtest& play) {
    if (!InterstitialUp()) return false;
    // The result of the tap is ignored and the card itself is asked instead, so a tap that did not
    // close it is repeated: five tries of up to half a second, about 2.5 seconds at most.
    for (int tries = 0; tries < 5 && InterstitialUp(); ++tries) {
        TapOn(play, "AdvertCardOverlay", "ActionButton");
        play.WaitFor([] { return !InterstitialUp(); }, .5);
    }
    return !InterstitialUp();
}

void FailRewardedLoads(int count) {
    engine::device::Device::House()->FailLoads(engine::device::AdFormat::Rewarded, count);
}

}  // namespace playtest
