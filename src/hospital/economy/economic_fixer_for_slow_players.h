#pragma once
// Would divide prices for players who progress slowly: a player who has opened neither of the first two paid
// rooms by a later day than the first gets segment 2, one who has opened one of them segment 1. It is switched
// off for good (ForceDisabled), so its operations return at once and the global multiplier always equals the
// cost multiplier; what it would do is kept for the day the designers want it.

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

class EconomicFixerForSlowPlayers : public engine::Behaviour {
public:
    static constexpr const char* kFirstDayKey = "FirstDay";
    static constexpr const char* kSegmentKey = "PlayerSegmentActivated";

    static bool ForceDisabled();
    static int ActivatedSegment();
    /// Nothing while switched off or not using segments; else the segment's divisor becomes the economy's.
    static void ActivatePlayerSegment(int segment);
    /// Nothing while switched off; else stores the three and applies the activated segment.
    static void UpdateSegmentsModificators(bool using_, float segment1, float segment2);
    /// Today's local date as "MM/dd/yyyy".
    static std::string TodayText();

private:
    void Start() override;
};

/// A designer's note for a price fix that nothing reads.
struct EconomicFixerScenario {
    std::vector<std::string> saveKeysForCheck;
    std::vector<std::string> roomsBlackList;
    float economicModificator = 0;
};
