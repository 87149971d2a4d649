// The preferences serializer reads any stored entries, of any slot and content, without failing, and what it
// read it writes so that it reads back the same.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/prefs/color_text.h"
#include "framework/prefs/zel_player_prefs.h"
#include "fuzz_check.h"
#include "shell/save/save_box_loader.h"

using namespace Zelmora::Prefs;

namespace {

// Gives Record a field of enumeration type; its names are listed in the specialization below.
enum class Ward { Day, Night, Intensive };

}  // namespace

// An explicit specialization has to stand in a namespace that encloses the primary template, so
// the unnamed namespace is closed before it and reopened after it.
template <>
struct engine::EnumNames<Ward> {
    static constexpr std::array<std::pair<Ward, std::string_view>, 3> values = {
        {{Ward::Day, "Day"}, {Ward::Night, "Night"}, {Ward::Intensive, "Intensive"}}};
};

namespace {

/// One field of every stored form.
struct Record {
    // The defaults stay in a field wherever Deserialize assigns nothing, and a Record starts out
    // the same on both reads.
    std::string title;
    int32_t count = 0;
    float share = 0;
    int64_t big = 0;
    bool on = false;
    glm::vec2 at{0};
    glm::vec3 spot{0};
    glm::quat turn{1, 0, 0, 0};
    engine::Color tint;
    Ward ward = Ward::Day;
    std::vector<float> weights;
    std::vector<int32_t> counts;
    std::vector<std::string> names;

    // Ties each member to its stored key. A new field needs three edits that go together: a line
    // here, its key in kKeys so that inputs reach it, and a comparison in ExpectSame.
    static void Describe(PlayerPrefsMembers<Record>& prefs) {
        prefs.Field(&Record::title, "title");
        prefs.Field(&Record::count, "count");
        prefs.Field(&Record::share, "share");
        prefs.Field(&Record::big, "big");
        prefs.Field(&Record::on, "on");
        prefs.Field(&Record::at, "at");
        prefs.Field(&Record::spot, "spot");
        prefs.Field(&Record::turn, "turn");
        prefs.Field(&Record::tint, "tint");
        prefs.Field(&Record::ward, "ward");
        prefs.Field(&Record::weights, "weights");
        prefs.Field(&Record::counts, "counts");
        prefs.Field(&Record::names, "names");
    }
};

// The first thirteen are the keys Record::Describe uses; the last three carry the names of the
// save box fields compared at the end.
constexpr const char* kKeys[] = {"title", "count",        "share",      "big",  "on",      "at",
                                 "spot",  "turn",         "tint",       "ward", "weights", "counts",
                                 "names", "enableSounds", "levelIndex", "coins"};

// Plain equality would reject a NaN that came back as a NaN and would accept 0.0 in place of -0.0.
// Two NaNs count as the same whatever their bits; other values have to match bit for bit.
bool Same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
template <int N>
bool Same(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    for (int i = 0; i < N; ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}
// The size test comes first because the loop indexes both lists by the length of the first.
bool Same(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

// Stops at the first field that differs and names it. Floating-point fields go through Same; the
// rest use plain equality or, for the colour, its hex text.
void ExpectSame(const Record& a, const Record& b) {
    fuzz::Check(a.title == b.title, "title");
    fuzz::Check(a.count == b.count, "count");
    fuzz::Check(Same(a.share, b.share), "share");
    fuzz::Check(a.big == b.big, "big");
    fuzz::Check(a.on == b.on, "on");
    fuzz::Check(Same(a.at, b.at), "at: " + std::to_string(a.at.x) + " " + std::to_string(b.at.x));
    fuzz::Check(Same(a.spot, b.spot), "spot");
    // Copied into a vec4 so that the vector overload of Same applies. The components are compared,
    // not the rotation, so a quaternion that came back negated would fail.
    fuzz::Check(Same(glm::vec4(a.turn.x, a.turn.y, a.turn.z, a.turn.w),
                     glm::vec4(b.turn.x, b.turn.y, b.turn.z, b.turn.w)),
                "turn");
    // The stored form keeps the colour's 8-bit red, green and blue.
    fuzz::Check(ColorToHex(a.tint) == ColorToHex(b.tint), "tint");
    fuzz::Check(a.ward == b.ward, "ward");
    fuzz::Check(Same(a.weights, b.weights), "weights");
    fuzz::Check(a.counts == b.counts, "counts");
    fuzz::Check(a.names == b.names, "names");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the later ones, which is why the store is emptied
    // next: an input has to give the same result alone as after others.
    static engine::World world(7);
    engine::PrefsStore& store = world.Prefs();
    store.DeleteAll();

    // Each entry is missing or holds an integer, a float or a text, whatever its field's form.
    FuzzedDataProvider input(data, size);
    for (const char* key : kKeys) {
        // Once the bytes run out the provider returns the lower bound, 0, so the remaining keys
        // stay missing; an empty input leaves the store empty.
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 1:
                store.SetInt(key, input.ConsumeIntegral<int64_t>());
                break;
            case 2:
                // Reinterpreting 64 raw bits as a double makes infinities, NaNs and denormals
                // reachable, not only ordinary numbers.
                store.SetFloat(key, std::bit_cast<double>(input.ConsumeIntegral<uint64_t>()));
                break;
            case 3:
                store.SetString(key, input.ConsumeRandomLengthString(48));
                break;
            default:
                break;
        }
    }

    // This first read is the reference. What it makes of a mismatched entry is not judged, only
    // that the result survives being written and read again.
    Record read;
    ZelPlayerPrefs::Deserialize(read);
    Kelvane::SaveBox box = Kelvane::SaveBoxLoader::Load();

    // The store is not emptied before writing, so the values land over the fuzzed entries,
    // including ones of another kind under the same key.
    ZelPlayerPrefs::Serialize(read);
    Kelvane::SaveBoxLoader::Write(box);
    Record again;
    ZelPlayerPrefs::Deserialize(again);
    ExpectSame(read, again);
    const Kelvane::SaveBox boxAgain = Kelvane::SaveBoxLoader::Load();
    fuzz::Check(boxAgain.enableSounds == box.enableSounds && boxAgain.levelIndex == box.levelIndex &&
                    boxAgain.coins == box.coins,
                "save box");
    return 0;
}
