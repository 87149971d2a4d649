#pragma once
// Generated names for the leaderboard's rivals, drawn from name lists that the build lays out in the binary
// form of the framework's JSON model: a root object whose "content" holds the array "names".

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "framework/json/zel_json.h"

namespace engine {
class Resources;
}

namespace Kelvane {

/// The four name lists, loaded from "Kelvane/NameData"; a list may be absent.
struct NameData : engine::Asset {
    static constexpr const char* kPath = "Kelvane/NameData";
    std::shared_ptr<const engine::TextAsset> names, firstNames, middleNames, places;
};

/// Reads the name lists from assets/names/ beside the executable and registers them as NameData.
void RegisterNameData(engine::Resources& resources);

class NameGenerator {
public:
    using List = std::shared_ptr<Zelmora::Json::ZelJSONArray>;

    /// A missing list counts as empty.
    NameGenerator(List aNames, List aFirstNames, List aMiddleNames, List aPlaces);

    // A random entry of the list, its first and last half as likely as the others; "" from an empty one.
    std::string GetName() const;
    std::string GetFirstName() const;
    std::string GetMiddleName() const;
    std::string GetPlace() const;

private:
    static std::string Pick(const List& list);

    List _names, _firstNames, _middleNames, _places;
};

/// The name generator shared by the run, loaded on first use.
class NameGeneratorLoader {
public:
    /// The rivals' names alone (or the full set, once loaded).
    static std::shared_ptr<NameGenerator> GetLite();
    static std::shared_ptr<NameGenerator> GetFull();
};

}  // namespace Kelvane
