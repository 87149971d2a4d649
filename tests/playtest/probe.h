#pragma once
// What the playtest's player looks at: which screens show, what the HUD says, where the doctor stands on the
// screen. It reads the game and never changes it.

#include <glm/vec2.hpp>
#include <string>

#include "playtest/playtest.h"

namespace engine {
class RectTransform;
}

namespace playtest {

class Probe {
public:
    explicit Probe(Playtest& play) : _play(play) {}
    /// True when the screen of that class is up.
    bool IsShown(const std::string& screen) const;
    /// The text of a HUD counter: "cash", "keys" or "tickets".
    std::string HudText(const std::string& counter) const;
    /// The doctor's screen point, and whether he stands inside the screen.
    glm::vec2 DoctorOnScreenAt() const;
    bool DoctorOnScreen() const;
    /// The screen rectangle of the first object of that name on the screens (hidden ones too), as its bottom
    /// left and top right corners; false when there is none.
    bool ScreenRectOf(const std::string& name, glm::vec2& min, glm::vec2& max) const;
    bool ScreenRectOf(engine::RectTransform& element, glm::vec2& min, glm::vec2& max) const;
    /// The centre of that rectangle, where a finger would tap it.
    glm::vec2 CentreOf(const std::string& name) const;

private:
    Playtest& _play;
};

}  // namespace playtest
