#pragma once
// The whole game on level 0, past the lobby, with taps on the screen and a look into its shops.

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/device/device.h"
#include "engine/device/local_adverts.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "hospital/rooms/room_link_hub.h"
#include "hospital/wallet/player_money.h"
#include "shell/parameters/game_parameters_hub.h"
#include "support/app_fixture.h"
#include "support/prepared_profile.h"
#include "ui/screens/tkgui.h"

namespace testing_support {

class ShopsGame : public AppTest {
protected:
    void TearDown() override {
        for (const std::string& error : errors) ADD_FAILURE() << error;
        for (const std::string& warning : warnings)
            if (warning.find("InGameBonusesOverlay") != std::string::npos) ADD_FAILURE() << warning;
        AppTest::TearDown();
    }
    /// Starts the game, for a player past the tutorial, and plays past the lobby's first touch.
    void Play() {
        WriteTutorialFinished(profile);
        Start();
        Seconds(3);
        engine::Input& input = World().GetInput();
        const glm::vec2 middle = input.ScreenSize() * glm::vec2(.5f, .3f);
        input.PointerDown(1, middle);
        Seconds(.1);
        input.PointerUp(1, middle);
        Seconds(.5);
        // Out of the magnet's reach of the starting cash, so that the wallet changes only by what is bought.
        Doctor().SetPosition(kQuietSpot);
        Seconds(.1);
    }
    static constexpr glm::vec3 kQuietSpot{5, 0, -2};
    void Restart() {
        game.reset();
        Play();
    }
    engine::World& World() { return game->World(); }
    Torvik::UI::TKGUI& Gui() { return *Torvik::UI::TKGUI::i(); }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& scene : World().Scenes().Loaded())
            for (int i = 0; i < scene->RootCount(); ++i)
                for (T* c : scene->Root(i)->GetComponentsInChildren<T>(true)) found.push_back(c);
        return found;
    }
    RoomLinkHub& Room(const std::string& name) {
        for (RoomLinkHub* hub : All<RoomLinkHub>())
            if (hub->RoomName() == name) return *hub;
        throw std::runtime_error("no room " + name);
    }
    engine::Object& Doctor() { return *World().Scenes().FindActiveObject("Doctor"); }

    /// A tap at the middle of an element, as a finger gives it.
    void Tap(const engine::Object& element) {
        engine::CanvasSystem::Get().UpdateLayout();
        glm::vec2 c[4];
        element.GetComponent<engine::RectTransform>()->ScreenCorners(c);
        const glm::vec2 at = (c[0] + c[2]) * .5f;
        engine::Input& input = World().GetInput();
        input.PointerDown(7, at);
        Seconds(.05);
        input.PointerUp(7, at);
        Seconds(.05);
    }
    /// The first object of that name under the object.
    static engine::Object& Named(engine::Object& under, const std::string& name) {
        engine::Object* found = under.FindDescendant(name);
        if (!found) throw std::runtime_error("no " + name + " under " + under.Name());
        return *found;
    }

    void Money(int money) { PlayerMoney::SetMoney(money); }
    void Tickets(int count) { GameParametersHub::SetBonusTickets(count); }
    /// Lets the rewarded advert that shows now run to its reward and closes it.
    void WatchAdvert() {
        Seconds(5.2);
        engine::device::Device::Adverts().CloseShowing();
        Seconds(.1);
    }
    /// Closes the rewarded advert that shows now before its reward.
    void SkipAdvert() {
        Seconds(.5);
        engine::device::Device::Adverts().CloseShowing();
        Seconds(.1);
    }
    /// Spent tickets reported at that place, as the events service got them.
    int TicketShows(const std::string& place) {
        return CountLogged({R"("name":"TicketShow")", R"("service":"events")", "\"" + place + "\""});
    }
};

}  // namespace testing_support
