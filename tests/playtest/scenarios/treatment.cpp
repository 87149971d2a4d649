// The doctor's side of the loop, played with the stick: walk to a stand and stand in its zone until an item
// rides on his hands, then walk to the cash and let the magnet pull it into the wallet.

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "hospital/player/player_inventory.h"
#include "hospital/wallet/player_money.h"
#include "playtest/playtest.h"
#include "playtest/probe.h"
#include "shell/level/level_link_hub.h"

namespace {

constexpr float kStickReach = 70;  // pixels from where the finger lands

/// Holds the stick toward a point of the floor until the doctor stands within `near` of it.
bool WalkTo(playtest::Playtest& play, glm::vec3 target, float near, double maxSeconds) {
    engine::Object* doctor = play.World().Scenes().FindActiveObject("Doctor");
    const glm::vec2 finger{play.ScreenSize().x * .5f, play.ScreenSize().y * .22f};
    play.Press(finger);
    play.Frames(1);
    bool arrived = false;
    for (double t = 0; t < maxSeconds && !arrived; t += 1.0 / 60) {
        const engine::Camera* camera = engine::Camera::Main();
        const glm::vec3 a = camera->WorldToScreenPoint(doctor->Position());
        const glm::vec3 b = camera->WorldToScreenPoint(target);
        const glm::vec2 way{b.x - a.x, b.y - a.y};
        const glm::vec3 flat = doctor->Position() - target;
        arrived = glm::length(glm::vec2(flat.x, flat.z)) < near;
        play.MoveTo(arrived || glm::length(way) < 1 ? finger : finger + glm::normalize(way) * kStickReach);
        play.Frames(1);
    }
    play.Release();
    play.Frames(1);
    return arrived;
}

void Treatment(playtest::Playtest& play) {
    playtest::Probe probe(play);
    play.Check("lobby", play.WaitFor([&] { return probe.IsShown("LobbyOverlay"); }, 5));
    play.Tap({play.ScreenSize().x * .5f, play.ScreenSize().y * .3f});
    play.Check("HUD", play.WaitFor([&] { return probe.IsShown("InGameScreen"); }, 1));

    engine::Object* stand = play.World().Scenes().FindActiveObject("Stand Bandage");
    play.Check("a bandage stand in the hall", stand != nullptr);
    if (!stand) return;
    const glm::vec3 zone = stand->FindChild("TakeZone")->Position();
    play.Check("the doctor reaches the stand's zone", WalkTo(play, zone, .4f, 8));
    auto* inventory = LevelLinkHub::i()->GetModule<PlayerInventory>();
    play.Frames(20);
    play.Shot("filling");
    play.Check("items ride on his hands",
               play.WaitFor([&] { return inventory->TakenItems().size() >= 2; }, 3));
    play.Shot("carrying");

    const int before = PlayerMoney::Money();
    engine::Object* cash = play.World().Scenes().FindActiveObject("Cash");
    play.Check("cash lies in the hall", cash != nullptr);
    if (cash) play.Check("the doctor walks to the cash", WalkTo(play, cash->Position(), 1.5f, 8));
    play.Check("the magnet pulls the cash into the wallet",
               play.WaitFor([&] { return PlayerMoney::Money() >= before + 8; }, 4));
    play.Shot("collected");
    play.Report("items", fmt::format("{}", inventory->TakenItems().size()));

    // The HUD's drop button empties the hands.
    engine::Object* drop = play.World().Scenes().FindActiveObject("DropButton");
    play.Check("the drop button shows with full hands", drop != nullptr);
    if (drop) {
        glm::vec2 corners[4];
        drop->GetComponent<engine::RectTransform>()->ScreenCorners(corners);
        play.Tap((corners[0] + corners[2]) * 0.5f);
        play.Check("the drop button empties the hands",
                   play.WaitFor([&] { return inventory->TakenItems().empty(); }, 2));
    }
    play.Report("money", fmt::format("{}", PlayerMoney::Money()));
}

playtest::Register treatment("treatment", Treatment);

}  // namespace
