/*
 * Converts each field type to its entry in the preferences store and back. Strings, 32-bit
 * integers and floats use the store's own entries, booleans an integer, and the other types a
 * text. A read hands the field's present value, in its stored form, to the store as the default,
 * so a missing entry takes the same parsing path as a stored one. Store supplies the store that
 * Serialize and Deserialize work on.
 */
#include "framework/prefs/zel_player_prefs.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "framework/prefs/color_text.h"
#include "framework/utils/number_text.h"

namespace Zelmora::Prefs {

using Utils::ReadFloat;
using Utils::Split;
using Utils::WriteFloat;

namespace {

/// The parts of a stored vector text, each through the float reading; too few parts give none.
std::vector<float> ReadParts(std::string_view text, size_t count) {
    const auto parts = Split(text, ' ');
    // One missing part zeroes the whole vector: "1 2" read as three parts gives 0, 0, 0. Parts
    // beyond the count are ignored.
    if (parts.size() < count) return std::vector<float>(count, 0.f);
    std::vector<float> values;
    for (size_t i = 0; i < count; ++i) values.push_back(ReadFloat(parts[i]));
    return values;
}

std::string VectorText(std::initializer_list<float> components) {
    std::string text;
    for (float c : components) {
        // The text is empty only before the first component, so no blank leads.
        if (!text.empty()) text += ' ';
        text += WriteFloat(c);
    }
    return text;
}

template <class V, class Each>
std::string Join(const std::vector<V>& values, std::string_view separator, Each each) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        // Decided by the index and not by an empty text, as an element may itself be empty: "" and
        // "a" must give "|a".
        if (i > 0) text += separator;
        text += each(values[i]);
    }
    return text;
}

}  // namespace

// The store is looked up in the current world on each call, so no reference to it outlives a
// change of world here.
engine::PrefsStore& ZelPlayerPrefs::Store() {
    return engine::World::Current().Prefs();
}

void PrefsForm<std::string>::Write(engine::PrefsStore& store, const std::string& key,
                                   const std::string& value) {
    store.SetString(key, value);
}
void PrefsForm<std::string>::Read(const engine::PrefsStore& store, const std::string& key,
                                  std::string& value) {
    // The present value is the default, which is what leaves the field alone when the entry is
    // missing.
    value = store.GetString(key, value);
}

void PrefsForm<int32_t>::Write(engine::PrefsStore& store, const std::string& key, int32_t value) {
    store.SetInt(key, value);
}
void PrefsForm<int32_t>::Read(const engine::PrefsStore& store, const std::string& key, int32_t& value) {
    value = store.GetInt(key, value);
}

void PrefsForm<float>::Write(engine::PrefsStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
}
void PrefsForm<float>::Read(const engine::PrefsStore& store, const std::string& key, float& value) {
    value = store.GetFloat(key, value);
}

void PrefsForm<int64_t>::Write(engine::PrefsStore& store, const std::string& key, int64_t value) {
    // Kept as text so that the full 64-bit range does not depend on the width of the store's
    // integer entries.
    store.SetString(key, fmt::format("{}", value));
}
void PrefsForm<int64_t>::Read(const engine::PrefsStore& store, const std::string& key, int64_t& value) {
    // The two fallbacks differ: a missing entry yields the present value's digits, which parse
    // back to it, while a stored text that is no number gives 0.
    value = Utils::TryReadInt64(store.GetString(key, fmt::format("{}", value))).value_or(0);
}

void PrefsForm<bool>::Write(engine::PrefsStore& store, const std::string& key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}
void PrefsForm<bool>::Read(const engine::PrefsStore& store, const std::string& key, bool& value) {
    // The default turns the present value into 1 or 0, so it survives the comparison; a stored 0
    // or negative number reads as false.
    value = store.GetInt(key, value ? 1 : 0) > 0;
}

void PrefsForm<glm::vec2>::Write(engine::PrefsStore& store, const std::string& key, const glm::vec2& value) {
    store.SetString(key, VectorText({value.x, value.y}));
}
void PrefsForm<glm::vec2>::Read(const engine::PrefsStore& store, const std::string& key, glm::vec2& value) {
    // ReadParts returns exactly the count asked for, so both indexes exist even when the stored
    // text is malformed.
    const auto parts = ReadParts(store.GetString(key, VectorText({value.x, value.y})), 2);
    value = {parts[0], parts[1]};
}

void PrefsForm<glm::vec3>::Write(engine::PrefsStore& store, const std::string& key, const glm::vec3& value) {
    store.SetString(key, VectorText({value.x, value.y, value.z}));
}
void PrefsForm<glm::vec3>::Read(const engine::PrefsStore& store, const std::string& key, glm::vec3& value) {
    const auto parts = ReadParts(store.GetString(key, VectorText({value.x, value.y, value.z})), 3);
    value = {parts[0], parts[1], parts[2]};
}

void PrefsForm<glm::quat>::Write(engine::PrefsStore& store, const std::string& key, const glm::quat& value) {
    store.SetString(key, VectorText({value.x, value.y, value.z, value.w}));
}
void PrefsForm<glm::quat>::Read(const engine::PrefsStore& store, const std::string& key, glm::quat& value) {
    const auto parts = ReadParts(store.GetString(key, VectorText({value.x, value.y, value.z, value.w})), 4);
    // The text holds x y z w, but the glm constructor takes w first, hence part 3 in front: "0 0 0
    // 1" reads as the identity. Keep this order in step with Write.
    value = glm::quat(parts[3], parts[0], parts[1], parts[2]);
}

void PrefsForm<engine::Color>::Write(engine::PrefsStore& store, const std::string& key,
                                     const engine::Color& value) {
    store.SetString(key, ColorToHex(value));
}
void PrefsForm<engine::Color>::Read(const engine::PrefsStore& store, const std::string& key,
                                    engine::Color& value) {
    // The stored digits have no "#", and ColorFromText needs one to read them as hexadecimal;
    // without it "FF8000" would be a single part and give transparent black. A missing entry also
    // loses the field's alpha, since the default goes through the same six digits.
    value = ColorFromText("#" + store.GetString(key, ColorToHex(value)));
}

void PrefsForm<std::vector<float>>::Write(engine::PrefsStore& store, const std::string& key,
                                          const std::vector<float>& value) {
    store.SetString(key, Join(value, " ", WriteFloat));
}
void PrefsForm<std::vector<float>>::Read(const engine::PrefsStore& store, const std::string& key,
                                         std::vector<float>& value) {
    // The text must be fetched before the list is cleared: the default is built from the list, and
    // clearing first would turn a missing entry into an empty list.
    const std::string text = store.GetString(key, Join(value, " ", WriteFloat));
    value.clear();
    // Leaves the list empty whatever Split makes of an empty text; an empty part would otherwise
    // become an element.
    if (text.empty()) return;
    for (std::string_view part : Split(text, ' ')) value.push_back(ReadFloat(part));
}

void PrefsForm<std::vector<int32_t>>::Write(engine::PrefsStore& store, const std::string& key,
                                            const std::vector<int32_t>& value) {
    store.SetString(key, Join(value, " ", [](int32_t v) { return fmt::format("{}", v); }));
}
void PrefsForm<std::vector<int32_t>>::Read(const engine::PrefsStore& store, const std::string& key,
                                           std::vector<int32_t>& value) {
    const std::string text =
        store.GetString(key, Join(value, " ", [](int32_t v) { return fmt::format("{}", v); }));
    value.clear();
    if (text.empty()) return;
    // A part that is no integer still takes its place, so later elements do not shift: "1 x 3"
    // reads as 1, 0, 3.
    for (std::string_view part : Split(text, ' ')) value.push_back(Utils::TryReadInt(part).value_or(0));
}

void PrefsForm<std::vector<std::string>>::Write(engine::PrefsStore& store, const std::string& key,
                                                const std::vector<std::string>& value) {
    store.SetString(key, Join(value, "|", [](const std::string& v) { return v; }));
}
void PrefsForm<std::vector<std::string>>::Read(const engine::PrefsStore& store, const std::string& key,
                                               std::vector<std::string>& value) {
    const std::string text = store.GetString(key, Join(value, "|", [](const std::string& v) { return v; }));
    value.clear();
    if (text.empty()) return;
    // Each element becomes a string of its own, since the text it is cut from ends with this call.
    for (std::string_view part : Split(text, '|')) value.emplace_back(part);
}

}  // namespace Zelmora::Prefs
