#pragma once
// Icons by name. The interface draws its icons from the icon font, so an atlas maps an icon's name to its
// glyph; IconInfo names one icon of an atlas, or carries its own glyph.

#include <map>
#include <memory>
#include <string>

using IconAtlas = std::map<std::string, std::string>;

/// The glyph of that name in the atlas; empty when it has none.
inline std::string IconOf(const IconAtlas* atlas, const std::string& name) {
    if (!atlas) return {};
    auto it = atlas->find(name);
    return it == atlas->end() ? std::string() : it->second;
}

struct IconInfo {
    /// The icon's name in the atlas.
    std::string id;
    std::string name;
    std::shared_ptr<const IconAtlas> atlas;
    /// Its own glyph, preferred over the atlas when set.
    std::string sprite;

    std::string GetSprite() const { return sprite.empty() ? IconOf(atlas.get(), id) : sprite; }
};
