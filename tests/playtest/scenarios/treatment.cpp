// The doctor's side of the loop, played with the stick by a player past the tutorial: walk to the nearest
// stand and stand in its zone until an item rides on his hands, then walk to the cash and let the magnet pull
// it into the wallet.

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include "engine/canvas/rect_transform.h"

#include "engine/scene/world.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/player/player_inventory.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "playtest/player.h"
#include "playtest/playtest.h"
#include "playtest/probe.h"
#include "shell/level/level_link_hub.h"
#include "support/prepared_profile.h"
#include "support/scene_query.h"

namespace {

void Treatment(playtest::Playtest& play) {
    playtest::Player player(play);
    if (!play.LaunchPrepared(
            [](const std::string& profile) { testing_support::WriteTutorialFinished(profile); }))
        return;
    play.Check("lobby, then the HUD", player.EnterPlay());

    // The nearest stand that he can walk to.
    std::vector<MedicineStandController*> stands;
    for (MedicineStandController* s : testing_support::AllInScenes<MedicineStandController>(play.World()))
        if (!s->IsLocked() && s->takeZone) stands.push_back(s);
    MedicineStandController* stand = player.Nearest(stands);
    play.Check("a stand with medicine in the hall", stand != nullptr);
    if (!stand) return;
    const glm::vec3 zone = stand->takeZone->GetObject().Position();
    play.Check("the doctor reaches the stand's zone", player.WalkTo(zone, .4f, 20));
    auto* inventory = LevelLinkHub::i()->GetModule<PlayerInventory>();
    play.Frames(20);
    play.Shot("filling");
    play.Check("items ride on his hands",
               play.WaitFor([&] { return inventory->TakenItems().size() >= 2; }, 3));
    play.Shot("carrying");

    const int before = PlayerMoney::Money();
    CashController* cash = player.NearestPile();
    play.Check("cash lies in the hall", cash != nullptr);
    if (cash)
        play.Check("the doctor walks to the cash", player.WalkTo(cash->GetObject().Position(), 1.5f, 20));
    play.Check("the magnet pulls the cash into the wallet",
               play.WaitFor([&] { return PlayerMoney::Money() > before; }, 4));
    play.Shot("collected");
    play.Report("items", fmt::format("{}", inventory->TakenItems().size()));

    // The HUD's drop button empties the hands.
    engine::Object* drop = play.World().Scenes().FindActiveObject("DropButton");
    play.Check("the drop button shows with full hands", drop != nullptr);
    if (drop) {
        glm::vec2 min{0}, max{0};
        playtest::Probe(play).ScreenRectOf(*drop->GetComponent<engine::RectTransform>(), min, max);
        play.Tap((min + max) * 0.5f);
        play.Check("the drop button empties the hands",
                   play.WaitFor([&] { return inventory->TakenItems().empty(); }, 2));
    }
    play.Report("money", fmt::format("{}", PlayerMoney::Money()));
}

playtest::Register treatment("treatment", Treatment);

}  // namespace
