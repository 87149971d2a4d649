#pragma once
// The doctor's six skins: each a look of his body, with an in-game body and a preview model of its own.

#include <string>
#include <vector>

#include "content/models/people.h"

namespace engine {
class Resources;
}

namespace content {

struct Skin {
    int id = 0;
    /// Its name's translation term, and the key of its saved ownership.
    std::string term;
    std::string saveKey;
    models::PersonLook look;

    std::string BodyPath() const;
    std::string PreviewPath() const;
};

/// In shop order; the first is the one every player starts with.
const std::vector<Skin>& Skins();

/// The body and the preview template of every skin.
void RegisterSkinTemplates(engine::Resources& resources);

}  // namespace content
