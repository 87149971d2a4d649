#pragma once
// What a scenario watches while it plays: nobody who has somewhere to go stands still for a minute, and no
// seat, bunk or claim on a waiting patient stays held by nobody for as long. It looks twice a second.

#include <string>
#include <utility>
#include <vector>

#include "support/stuck_watch.h"

namespace playtest {

class Playtest;

class PeopleWatch {
public:
    /// A person with somewhere to go who has not moved this far in this long is stuck; a hold kept this
    /// long by nobody is left behind.
    static constexpr double kStuckSeconds = 60;
    static constexpr float kStuckDistance = .3f;

    explicit PeopleWatch(bool holds = false) : _holds(holds) {}
    /// Called after every frame.
    void Scan(Playtest& play);

    const std::vector<std::string>& Stuck() const { return _people.Stuck(); }
    /// "what at (x, z)" for each seat, bunk or claim found held by nobody, once per hold.
    const std::vector<std::string>& LeftHeld() const { return _leftHeld; }

private:
    void ScanPeople(Playtest& play, double now);
    void ScanHolds(Playtest& play, double now);

    struct Hold {
        const void* what;
        double since;
        int seenInScan;
        bool reported;
    };
    void Orphan(const void* what, double now, const std::string& name);

    testing_support::StuckWatch _people{kStuckSeconds, kStuckDistance};
    bool _holds;
    int _sinceScan = 0;
    int _scan = 0;
    std::vector<Hold> _orphans;
    std::vector<std::string> _leftHeld;
};

/// The report's line for a list of findings: "0", or their count and what they were.
std::string Findings(const std::vector<std::string>& found);

}  // namespace playtest
