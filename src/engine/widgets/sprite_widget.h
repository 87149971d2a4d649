#pragma once
// A sprite: a picture of an atlas, found by name, drawn whole or filled in part (bars, radial timers). An
// atlas entry is a texture region or one of the game's procedural shapes: rounded, with a border and a lip.

#include <map>
#include <memory>
#include <string>

#include "engine/canvas/image.h"
#include "engine/widgets/widget.h"

namespace engine::widgets {

/// Named pictures; shared by the sprites that draw from it.
struct Atlas {
    struct Entry {
        PictureLook look;
        /// Multiplies the sprite's colour.
        Color tint = kWhite;
    };
    std::map<std::string, Entry, std::less<>> sprites;

    const Entry* Find(std::string_view name) const;
    /// A shape of that corner radius, border and lip.
    Atlas& Shape(std::string name, Color tint, float radius, float border = 0, Color borderColor = kBlack,
                 float lip = 0, Color lipColor = kBlack);
};

class SpriteWidget : public Widget {
public:
    // Set by the scene.
    std::shared_ptr<const Atlas> atlas;
    ImageType type = ImageType::Simple;
    FillMethod fillDirection = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    const std::string& SpriteName() const { return _spriteName; }
    /// Without an atlas the sprite is a plain box of its colour; with one, an unknown name draws nothing.
    void SetSpriteName(std::string name) { _spriteName = std::move(name); }

    void Emit(DrawContext& context) override;

private:
    std::string _spriteName;
};

}  // namespace engine::widgets
