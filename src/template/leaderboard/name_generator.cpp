/*
 * Supplies random names from JSON lists stored as assets. RegisterNameData reads the raw files and
 * registers them as one resource, and has to run before the loader is first used; parsing waits
 * until GetLite or GetFull builds a generator. Both share one stored generator, where the lite one
 * knows only the plain names and the full one all four lists. Missing or unreadable lists end up
 * as empty strings from the getters, not as errors.
 */
#include "template/leaderboard/name_generator.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/asset_path.h"
#include "engine/core/run_state.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "framework/logger/z.h"
#include "framework/utils/zel_math.h"

namespace Kelvane {

using Zelmora::Json::ZelJSONArray;
using Zelmora::Json::ZelJSONItem;

namespace {

constexpr const char* kSender = "[NameGenerator]";

struct LoaderState {
    std::shared_ptr<NameGenerator> generator;
    bool isFull = false;
};

LoaderState& State() {
    return engine::RunState<LoaderState>();
}

std::shared_ptr<const engine::TextAsset> ReadList(const char* file) {
    // Opened as binary so that the bytes reach the parser without newline translation. A file that
    // cannot be opened gives null.
    std::ifstream in(engine::AssetPath(std::string("names/") + file), std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<engine::TextAsset>(engine::TextAsset{bytes.str()});
}

/// The "content"/"names" array of a list; null, with a warning, for a list that is missing or unreadable.
NameGenerator::List ReadNames(const std::shared_ptr<const engine::TextAsset>& asset, const char* what) {
    // A list that was not loaded stops here silently; the warnings below are for lists that have
    // bytes but no usable array.
    if (!asset) return nullptr;
    try {
        auto names = ZelJSONItem::Deserialize(asset->bytes)->Query("content.names");
        if (names && names->AsArray()) return names->AsArray();
    } catch (const Zelmora::Json::ZelJSONError& e) {
        Z::Warning(fmt::format("The {} list cannot be read: {}", what, e.what()), kSender);
        return nullptr;
    }
    Z::Warning(fmt::format("The {} list holds no content.names array.", what), kSender);
    return nullptr;
}

std::shared_ptr<const NameData> LoadData() {
    auto data = engine::World::Current().GetResources().Load<NameData>(NameData::kPath);
    if (!data) Z::Warning("No name lists: rivals go without names.", kSender);
    return data;
}

}  // namespace

void RegisterNameData(engine::Resources& resources) {
    auto data = std::make_shared<NameData>();
    data->names = ReadList("names.bytes");
    data->firstNames = ReadList("first_names.bytes");
    data->middleNames = ReadList("middle_names.bytes");
    data->places = ReadList("places.bytes");
    resources.Register<NameData>(NameData::kPath, std::move(data));
}

NameGenerator::NameGenerator(List aNames, List aFirstNames, List aMiddleNames, List aPlaces) {
    // Replacing null with an empty array lets Pick use its list without a null check.
    const auto orEmpty = [](List list) { return list ? list : std::make_shared<ZelJSONArray>(); };
    _names = orEmpty(std::move(aNames));
    _firstNames = orEmpty(std::move(aFirstNames));
    _middleNames = orEmpty(std::move(aMiddleNames));
    _places = orEmpty(std::move(aPlaces));
}

std::string NameGenerator::Pick(const List& list) {
    const int count = list->NumChildren();
    // Without this, an empty list would ask for a random index between 0 and -1.
    if (count == 0) return "";
    // Each pick is independent, so the same name can come up more than once.
    return list->At(Zelmora::Utils::ZelRandom::Range(0, count - 1))->Value();
}

std::string NameGenerator::GetName() const {
    return Pick(_names);
}
std::string NameGenerator::GetFirstName() const {
    return Pick(_firstNames);
}
std::string NameGenerator::GetMiddleName() const {
    return Pick(_middleNames);
}
std::string NameGenerator::GetPlace() const {
    return Pick(_places);
}

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetLite() {
    LoaderState& state = State();
    // Any stored generator will do, a full one included. One built without data is stored too, so
    // lists registered later do not reach GetLite unless GetFull rebuilds it.
    if (!state.generator) {
        auto data = LoadData();
        state.generator = std::make_shared<NameGenerator>(data ? ReadNames(data->names, "names") : nullptr,
                                                          nullptr, nullptr, nullptr);
    }
    return state.generator;
}

std::shared_ptr<NameGenerator> NameGeneratorLoader::GetFull() {
    LoaderState& state = State();
    // A lite generator is replaced, not extended: whoever already holds it keeps an object whose
    // first names, middle names and places are empty.
    if (!state.generator || !state.isFull) {
        auto data = LoadData();
        if (data)
            state.generator = std::make_shared<NameGenerator>(
                ReadNames(data->names, "names"), ReadNames(data->firstNames, "first names"),
                ReadNames(data->middleNames, "middle names"), ReadNames(data->places, "places"));
        else
            state.generator = std::make_shared<NameGenerator>(nullptr, nullptr, nullptr, nullptr);
        // Set even when no data was found, so later calls return the empty generator without
        // trying or warning again.
        state.isFull = true;
    }
    return state.generator;
}

}  // namespace Kelvane
