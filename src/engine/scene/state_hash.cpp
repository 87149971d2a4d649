/*
 * Folds the preferences and then every loaded scene into one running 64-bit value. HashTree visits
 * each object before its children, so names, order and activity all affect the result.
 */
#include "engine/scene/state_hash.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
class Fnv {
public:
    // Xor followed by multiplication makes the result depend on byte order; the unsigned product
    // wraps by definition.
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) _h = (_h ^ p[i]) * 1099511628211ull;
    }
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        // The length marks where a text ends: "ab" then "c" differs from "a" then "bc".
        Int(static_cast<int64_t>(s.size()));
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // Rounds to thousandths, so 1.2341 and 1.2344 both count as 1234.
    void Real(double v) { Int(static_cast<int64_t>(std::llround(v * 1000.0))); }
    uint64_t Value() const { return _h; }

private:
    uint64_t _h = 1469598103934665603ull;
};

void HashTree(Fnv& h, const Object& o) {
    h.Text(o.Name());
    h.Int(o.ActiveSelf() ? 1 : 0);
    const glm::vec3 p = o.Position();
    h.Real(p.x);
    h.Real(p.y);
    h.Real(p.z);
    for (int i = 0; i < o.ChildCount(); ++i) HashTree(h, *o.Child(i));
}
}  // namespace

uint64_t StateHash(World& world) {
    Fnv h;
    for (const auto& [key, value] : world.Prefs().Entries()) {
        h.Text(key);
        if (const auto* i = std::get_if<int64_t>(&value))
            h.Int(*i);
        else if (const auto* d = std::get_if<double>(&value))
            h.Real(*d);
        else
            h.Text(std::get<std::string>(value));
    }
    for (const auto& scene : world.Scenes().Loaded()) {
        h.Text(scene->Name());
        for (int i = 0; i < scene->RootCount(); ++i) HashTree(h, *scene->Root(i));
    }
    return h.Value();
}

}  // namespace engine
