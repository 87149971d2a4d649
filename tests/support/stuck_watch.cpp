/*
 * Finds people who have stalled by comparing each one's position with an anchor kept between
 * scans. A caller begins a scan, then observes each person in sight, and the scan number links the
 * two.
 */
#include "support/stuck_watch.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace testing_support {

void StuckWatch::BeginScan() {
    // _scan still names the finished round here; counting up first would forget everybody.
    std::erase_if(_people, [&](const Person& p) { return !p.object || p.seenInScan != _scan; });
    ++_scan;
}

void StuckWatch::Observe(engine::Object& object, double now, bool going, const std::string& what) {
    Person* person = nullptr;
    for (Person& p : _people)
        if (p.object.Get() == &object) person = &p;
    if (!person) {
        _people.push_back(
            {.object = &object, .anchor = object.Position(), .since = now, .seenInScan = _scan});
        return;
    }
    person->seenInScan = _scan;
    const glm::vec3 moved = object.Position() - person->anchor;
    // Height is ignored, and having nowhere to go restarts the clock.
    if (!going || glm::length(glm::vec2(moved.x, moved.z)) > _distance) {
        person->anchor = object.Position();
        person->since = now;
        person->reported = false;
        return;
    }
    if (now - person->since > _seconds && !person->reported) {
        person->reported = true;
        _stuck.push_back(fmt::format("{} at ({:.1f}, {:.1f}) from {:.0f} s", what, object.Position().x,
                                     object.Position().z, person->since));
    }
}

}  // namespace testing_support
