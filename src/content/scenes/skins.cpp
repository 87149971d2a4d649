/*
 * Keeps the fixed table of doctor skins and registers two templates for each, an in-game body and
 * a preview. The two are tied to a skin only by paths made from its id, so code that loads a skin
 * should ask BodyPath or PreviewPath and not spell the path out. The table is built on the first
 * call of Skins and then shared by reference.
 */
#include "content/scenes/skins.h"

#include "content/scenes/doctor.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace content {

namespace {
namespace palette = models::palette;
using engine::Color;
using models::HairStyle;
using models::Role;
}  // namespace

// Id 0 keeps the plain kDoctorBody path, so the first skin takes the place of the default body; id
// 3 gives that path with "3" after it.
std::string Skin::BodyPath() const {
    return id == 0 ? kDoctorBody : kDoctorBody + std::to_string(id);
}

// Unlike the body's path, this one numbers id 0 as well: "Skins/Preview0".
std::string Skin::PreviewPath() const {
    return "Skins/Preview" + std::to_string(id);
}

// Built once, and the reference stays valid until the program ends. Ids must be unique, as two
// equal ones would register the same template paths; here each also equals its place in the list,
// 0 to 5. Look fields left out, such as the classic skin's coat, keep PersonLook's defaults.
const std::vector<Skin>& Skins() {
    static const std::vector<Skin> skins = {
        {0, "skin_classic", "Skin_Classic", {.role = Role::Doctor, .shirt = palette::kDoctorShirt}},
        {1,
         "skin_surgeon",
         "Skin_Surgeon",
         {.role = Role::Doctor,
          .skin = palette::kSkinTan,
          .shirt = Color::Hex("1E8F6E"),
          .trousers = Color::Hex("2C7A62"),
          .hairColor = palette::kHairDark,
          .coat = Color::Hex("5FD3A8"),
          .coatShade = Color::Hex("3FB58C"),
          .cap = Color::Hex("1E8F6E")}},
        {2,
         "skin_night",
         "Skin_Night",
         {.role = Role::Doctor,
          .skin = palette::kSkinDark,
          .shirt = palette::kShirtYellow,
          .trousers = Color::Hex("2A2F55"),
          .hairColor = palette::kHairDark,
          .coat = Color::Hex("4A5BB8"),
          .coatShade = Color::Hex("36449A"),
          .cap = palette::kShirtYellow}},
        {3,
         "skin_candy",
         "Skin_Candy",
         {.role = Role::Doctor,
          .shirt = palette::kCoat,
          .trousers = Color::Hex("B8487C"),
          .hair = HairStyle::Bob,
          .hairColor = palette::kHairBlonde,
          .coat = Color::Hex("FF8FBF"),
          .coatShade = Color::Hex("F06CA6"),
          .cap = palette::kCoat}},
        {4,
         "skin_royal",
         "Skin_Royal",
         {.role = Role::Doctor,
          .skin = palette::kSkinTan,
          .shirt = palette::kShirtYellow,
          .trousers = Color::Hex("3B2670"),
          .hairColor = palette::kHairGinger,
          .coat = palette::kShirtPurple,
          .coatShade = Color::Hex("7D4FE6"),
          .cap = Color::Hex("FFC629")}},
        {5,
         "skin_sunny",
         "Skin_Sunny",
         {.role = Role::Doctor,
          .shirt = palette::kShirtRed,
          .trousers = palette::kTrousersDenim,
          .hairColor = palette::kHairGrey,
          .coat = Color::Hex("FFD23F"),
          .coatShade = Color::Hex("F2B705"),
          .cap = palette::kShirtRed}},
    };
    return skins;
}

void RegisterSkinTemplates(engine::Resources& resources) {
    for (const Skin& skin : Skins()) {
        // Captured by value below, because a template may run after this loop's local is gone.
        const models::PersonLook look = skin.look;
        resources.RegisterTemplate(skin.BodyPath(),
                                   [look](engine::Object& root) { BuildDoctorBody(root, look); });
        resources.RegisterTemplate(skin.PreviewPath(),
                                   [look](engine::Object& root) { models::BuildPerson(root, look); });
    }
}

}  // namespace content
