#pragma once
// Writes the listed fields of a plain object into the preferences store, one entry per field, and reads them
// back. Without reflection a class lists its stored fields, each with its key, in one static function:
//
//     static void Describe(Zelmora::Prefs::PlayerPrefsMembers<SaveBox>& prefs) {
//         prefs.Field(&SaveBox::levelIndex, "levelIndex");
//     }
//
// Each field type has one stored form (PrefsForm below). Numbers are always written with a decimal point,
// whatever the device's language; readers take "," for "." as well.

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/prefs/prefs_store.h"

namespace Zelmora::Prefs {

/// How a field type is stored: Write puts the value under the key; Read replaces the value with the stored
/// one, keeping it when the entry is missing (and otherwise as each form says).
template <class V, class = void>
struct PrefsForm;

template <>
struct PrefsForm<std::string> {
    static void Write(engine::PrefsStore& store, const std::string& key, const std::string& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, std::string& value);
};
template <>
struct PrefsForm<int32_t> {
    static void Write(engine::PrefsStore& store, const std::string& key, int32_t value);
    static void Read(const engine::PrefsStore& store, const std::string& key, int32_t& value);
};
template <>
struct PrefsForm<float> {
    static void Write(engine::PrefsStore& store, const std::string& key, float value);
    static void Read(const engine::PrefsStore& store, const std::string& key, float& value);
};
/// Decimal digits in a text entry; 0 when the stored text is no number.
template <>
struct PrefsForm<int64_t> {
    static void Write(engine::PrefsStore& store, const std::string& key, int64_t value);
    static void Read(const engine::PrefsStore& store, const std::string& key, int64_t& value);
};
/// 1 or 0; any stored integer above 0 reads as true.
template <>
struct PrefsForm<bool> {
    static void Write(engine::PrefsStore& store, const std::string& key, bool value);
    static void Read(const engine::PrefsStore& store, const std::string& key, bool& value);
};
/// "x y" (and "x y z", "x y z w"); too few parts read as zero.
template <>
struct PrefsForm<glm::vec2> {
    static void Write(engine::PrefsStore& store, const std::string& key, const glm::vec2& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, glm::vec2& value);
};
template <>
struct PrefsForm<glm::vec3> {
    static void Write(engine::PrefsStore& store, const std::string& key, const glm::vec3& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, glm::vec3& value);
};
template <>
struct PrefsForm<glm::quat> {
    static void Write(engine::PrefsStore& store, const std::string& key, const glm::quat& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, glm::quat& value);
};
/// RRGGBB; reads back with alpha 1.
template <>
struct PrefsForm<engine::Color> {
    static void Write(engine::PrefsStore& store, const std::string& key, const engine::Color& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, engine::Color& value);
};
/// Elements joined by one blank; an empty text is an empty list; an element that is no number reads as 0.
template <>
struct PrefsForm<std::vector<float>> {
    static void Write(engine::PrefsStore& store, const std::string& key, const std::vector<float>& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, std::vector<float>& value);
};
template <>
struct PrefsForm<std::vector<int32_t>> {
    static void Write(engine::PrefsStore& store, const std::string& key, const std::vector<int32_t>& value);
    static void Read(const engine::PrefsStore& store, const std::string& key, std::vector<int32_t>& value);
};
/// Elements joined by "|"; an empty text is an empty list.
template <>
struct PrefsForm<std::vector<std::string>> {
    static void Write(engine::PrefsStore& store, const std::string& key,
                      const std::vector<std::string>& value);
    static void Read(const engine::PrefsStore& store, const std::string& key,
                     std::vector<std::string>& value);
};
/// The value's name; a name of no value leaves the field as it was.
template <class E>
struct PrefsForm<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Write(engine::PrefsStore& store, const std::string& key, E value) {
        store.SetString(key, std::string(engine::EnumName(value)));
    }
    static void Read(const engine::PrefsStore& store, const std::string& key, E& value) {
        if (auto parsed = engine::EnumParse<E>(store.GetString(key, std::string(engine::EnumName(value)))))
            value = *parsed;
    }
};

template <class V>
concept StoredInPrefs = requires {
    PrefsForm<V>::Write;
};

template <class T>
class PlayerPrefsMembers {
public:
    struct Member {
        std::string key;
        std::function<void(engine::PrefsStore&, const T&)> write;
        std::function<void(const engine::PrefsStore&, T&)> read;
    };

    /// Keys are case-sensitive.
    template <class C, class V>
    requires std::is_base_of_v<C, T>
    void Field(V C::*field, std::string key) {
        static_assert(StoredInPrefs<V>, "this field type has no stored form; add a PrefsForm for it");
        members.push_back({key,
                           [field, key](engine::PrefsStore& store, const T& object) {
                               PrefsForm<V>::Write(store, key, object.*field);
                           },
                           [field, key](const engine::PrefsStore& store, T& object) {
                               PrefsForm<V>::Read(store, key, object.*field);
                           }});
    }

    std::vector<Member> members;
};

class ZelPlayerPrefs {
public:
    /// Sets the store entries of the listed fields; the store is not saved.
    template <class T>
    static void Serialize(const T& object) {
        engine::PrefsStore& store = Store();
        for (const auto& member : Members<T>()) member.write(store, object);
    }
    /// Reads the listed fields; a missing entry leaves its field as it was.
    template <class T>
    static void Deserialize(T& object) {
        const engine::PrefsStore& store = Store();
        for (const auto& member : Members<T>()) member.read(store, object);
    }

private:
    static engine::PrefsStore& Store();
    template <class T>
    static const std::vector<typename PlayerPrefsMembers<T>::Member>& Members() {
        static const std::vector<typename PlayerPrefsMembers<T>::Member> members = [] {
            PlayerPrefsMembers<T> listing;
            T::Describe(listing);
            return std::move(listing.members);
        }();
        return members;
    }
};

}  // namespace Zelmora::Prefs
