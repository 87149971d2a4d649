#pragma once
// Profiles prepared before a launch: what a level's purchases and hires are saved under, read from a running
// game (the level names its keys, so nothing here knows them), and a store written with them done.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}
class BuyableTriggerZone;

namespace testing_support {

/// What a buy zone sells, found from the controller that owns it: "bunk", "area", "room", "desk" or "other".
std::string ZoneKind(const BuyableTriggerZone& zone);
/// The room of the controller that owns the zone; empty for a zone of no room.
std::string ZoneRoom(const BuyableTriggerZone& zone);
/// The zone's remaining-price key as its scene names it; empty when it saves nothing.
std::string ZoneSaveKey(BuyableTriggerZone& zone);

struct Purchases {
    /// The remaining-price keys of the zones, written as 0 (bought).
    std::vector<std::string> zoneKeys;
    /// Each staff manager's hire key and its number of assistants.
    std::vector<std::pair<std::string, int>> hires;
    /// The rooms they belong to, in the order found.
    std::vector<std::string> rooms;
};

/// Every money zone of the loaded levels and every staff manager (of one room when room is not empty), as
/// the running game saves them.
Purchases ReadPurchases(engine::World& world, const std::string& room = "");
/// The first room with a price of its own, else the first room with staff; empty when there is neither.
std::string FirstBoughtRoom(engine::World& world);
/// Writes the purchases into the profile's store, bought and hired, with that much money in the wallet.
void WritePurchases(const std::filesystem::path& profile, const Purchases& purchases, int money);

/// A tutorial stage past the last one: the tutorial is over and holds nothing back.
inline constexpr int kTutorialFinished = 99;
/// Writes into the profile's store that the tutorial was played to its end.
void WriteTutorialFinished(const std::filesystem::path& profile);

}  // namespace testing_support
