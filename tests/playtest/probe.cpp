/*
 * Answers what a player could see by reading the live objects of the world, the UI and the main
 * camera. Nothing is kept between calls, so an answer describes only the moment it was asked for.
 * Where the UI, an object or the camera is missing, the answer is false, an empty text or the
 * point (-1, -1), which callers have to tell apart from a real result.
 */
#include "playtest/probe.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace playtest {

namespace {
engine::Object* FindTagged(engine::World& world, const std::string& tag) {
    for (const auto& scene : world.Scenes().Loaded()) {
        engine::Object* found = nullptr;
        for (int i = 0; i < scene->RootCount() && !found; ++i)
            scene->Root(i)->ForEachInTree([&](engine::Object& o) {
                if (!found && o.CompareTag(tag) && o.ActiveInHierarchy()) found = &o;
            });
        if (found) return found;
    }
    return nullptr;
}
}  // namespace

bool Probe::IsShown(const std::string& screen) const {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return false;
    for (int i = 0; i < ui->GetObject().ChildCount(); ++i) {
        engine::Object& child = *ui->GetObject().Child(i);
        auto* controller = child.GetComponent<Torvik::UI::UIController>();
        // typeid of the object behind the pointer names its own class, not UIController, and the
        // first child of that class decides the answer.
        if (controller && engine::TypeName(typeid(*controller)) == screen) return child.ActiveSelf();
    }
    return false;
}

std::string Probe::HudText(const std::string& counter) const {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return "";
    InGameScreen& hud = ui->Get<InGameScreen>();
    // Any name other than "cash" and "keys" reads the tickets.
    const engine::Ref<engine::Text>& text = counter == "cash"   ? hud._cashText
                                            : counter == "keys" ? hud._keysText
                                                                : hud._ticketsText;
    return text ? text->GetText() : "";
}

glm::vec2 Probe::DoctorOnScreenAt() const {
    engine::Object* doctor = FindTagged(_play.World(), "Player");
    const engine::Camera* camera = engine::Camera::Main();
    if (!doctor || !camera) return {-1, -1};
    return glm::vec2(camera->WorldToScreenPoint(doctor->Position()));
}

bool Probe::DoctorOnScreen() const {
    const glm::vec2 at = DoctorOnScreenAt();
    const glm::vec2 screen = _play.ScreenSize();
    // The edges count as outside, and so does the (-1, -1) of a missing doctor or camera.
    return at.x > 0 && at.y > 0 && at.x < screen.x && at.y < screen.y;
}

bool Probe::ScreenRectOf(const std::string& name, glm::vec2& min, glm::vec2& max) const {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return false;
    engine::RectTransform* found = nullptr;
    ui->GetObject().ForEachInTree([&](engine::Object& o) {
        // An object of that name without a RectTransform leaves `found` null, so the search goes
        // on to the next one.
        if (!found && o.Name() == name) found = o.GetComponent<engine::RectTransform>();
    });
    return found && ScreenRectOf(*found, min, max);
}

bool Probe::ScreenRectOf(engine::RectTransform& element, glm::vec2& min, glm::vec2& max) const {
    // Undrawn, the screens are laid out only while a finger is down; the player sees them as drawn.
    engine::CanvasSystem::Get().UpdateLayout();
    glm::vec2 corners[4];
    element.ScreenCorners(corners);
    // Taken over all four corners, so a turned or mirrored element still gets its enclosing box:
    // (30, 50), (10, 50), (10, 20) and (30, 20) give min (10, 20) and max (30, 50), with the
    // centre at (20, 35).
    min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    return true;
}

glm::vec2 Probe::CentreOf(const std::string& name) const {
    glm::vec2 min{-1}, max{-1};
    if (!ScreenRectOf(name, min, max)) return {-1, -1};
    return (min + max) * 0.5f;
}

}  // namespace playtest
