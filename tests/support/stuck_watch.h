#pragma once
// Who has somewhere to go and gets nowhere. People are looked at now and then, each measured from where it
// stood when it last moved on; one that drops out of sight (back in its pool, disabled) is met afresh when it
// is seen again, since it has been on another errand in between.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace testing_support {

class StuckWatch {
public:
    /// A person with somewhere to go that has not moved distance in seconds is stuck.
    StuckWatch(double seconds, float distance) : _seconds(seconds), _distance(distance) {}

    /// Starts a look round; whoever was not seen in the last one is forgotten.
    void BeginScan();
    /// One person seen in this look round; what names it in the report.
    void Observe(engine::Object& object, double now, bool going, const std::string& what);
    /// "what at (x, z) from T s" for each person found stuck, once per stall, T being when it stopped.
    const std::vector<std::string>& Stuck() const { return _stuck; }

private:
    struct Person {
        engine::Ref<engine::Object> object;
        glm::vec3 anchor{0};
        double since = 0;
        int seenInScan = 0;
        bool reported = false;
    };
    double _seconds;
    float _distance;
    int _scan = 0;
    std::vector<Person> _people;
    std::vector<std::string> _stuck;
};

}  // namespace testing_support
