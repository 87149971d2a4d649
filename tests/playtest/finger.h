#pragma once
// A finger on the screens: finds a button where the screens draw it and taps it, taps what the world shows
// at a point, and watches or closes the house advert card as a player would.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "playtest/playtest.h"

namespace engine {
class Object;
namespace widgets {
class Widget;
}
}  // namespace engine

namespace playtest {

/// The object of the screen of that class, or null.
engine::Object* ScreenObject(const std::string& screenClass);
/// The first object of that name under root that is shown; "Upgrade 2/AdButton" looks for AdButton under
/// the first shown Upgrade 2.
engine::Object* ShownUnder(engine::Object& root, const std::string& path);
/// Taps the middle of an element of the screens as drawn; false when it is not shown.
bool TapElement(Playtest& play, engine::Object& element);
/// Taps the named element of that screen; false when the screen or the element is not shown.
bool TapOn(Playtest& play, const std::string& screenClass, const std::string& path);
/// Taps the middle of a widget of the second interface as drawn; false when it is not shown or off the
/// screen.
bool TapWidget(Playtest& play, const engine::widgets::Widget& widget);
/// Taps where that point of the world shows on the screen; false when it is off the screen.
bool TapWorld(Playtest& play, glm::vec3 at);
glm::vec2 OnScreen(glm::vec3 at);

/// Waits for a rewarded advert to be loaded.
bool AdvertReady(Playtest& play, double seconds = 5);
/// The card shows: waits out its countdown and taps collect. False when no card came or it did not reward.
bool WatchAdvert(Playtest& play);
/// The card shows: taps its close button before it rewards.
bool SkipAdvert(Playtest& play);
/// An interstitial's card shows: taps "continue" on it, as a player does who wants to play on. False when
/// none shows.
bool CloseInterstitial(Playtest& play);
/// The next loads of the rewarded advert fail, so that none is ready for a while once the one loaded is
/// used.
void FailRewardedLoads(int count);

}  // namespace playtest
