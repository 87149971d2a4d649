/*
 * Sorts a player once into a pricing segment and hands that segment's divisor to EconomicManager.
 * Start saves the date on the first run, picks and saves the segment on a run with another date,
 * and reads the saved one back on later runs. New divisors can come in through
 * UpdateSegmentsModificators before or after that, and both paths end in ActivatePlayerSegment.
 * All of it waits behind forceDisableSegmentEconomic, which is true by default.
 */
#include "hospital/economy/economic_fixer_for_slow_players.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/run_state.h"
#include "engine/prefs/prefs_store.h"
#include "engine/scene/world.h"
#include "hospital/economy/economic_manager.h"

namespace {

struct Segments {
    bool forceDisableSegmentEconomic = true;
    // Both are divisors of the price: with a cost multiplier of 1 and segment pricing on, a base
    // of 1000 becomes 500 in segment 1, and 250, rounded up to 300, in segment 2.
    float segment1Modificator = 2;
    float segment2Modificator = 4;
    bool isSegmentsUsing = false;
    int activatedSegment = 0;
};

Segments& State() {
    return engine::RunState<Segments>();
}

/// The two paid rooms a player meets first; whether they were ever entered in the saves tells slow players.
constexpr const char* kFirstRoomKeys[] = {"Room_Trauma", "Room_Infection"};

}  // namespace

bool EconomicFixerForSlowPlayers::ForceDisabled() {
    return State().forceDisableSegmentEconomic;
}

int EconomicFixerForSlowPlayers::ActivatedSegment() {
    return State().activatedSegment;
}

void EconomicFixerForSlowPlayers::ActivatePlayerSegment(int segment) {
    const Segments& s = State();
    if (s.forceDisableSegmentEconomic || !s.isSegmentsUsing) return;
    // Any segment but 1 and 2 gives the divisor 1, which leaves prices undivided. The setter also
    // makes registered price holders read their prices again.
    EconomicManager::SetCostPlayerSegmentsMultiplier(segment == 1   ? s.segment1Modificator
                                                     : segment == 2 ? s.segment2Modificator
                                                                    : 1.f);
}

void EconomicFixerForSlowPlayers::UpdateSegmentsModificators(bool using_, float segment1, float segment2) {
    Segments& s = State();
    if (s.forceDisableSegmentEconomic) return;
    s.isSegmentsUsing = using_;
    s.segment1Modificator = segment1;
    s.segment2Modificator = segment2;
    // Comes after the assignments because it reads the divisors from the state. Before Start has
    // chosen a segment it applies segment 0.
    ActivatePlayerSegment(s.activatedSegment);
}

std::string EconomicFixerForSlowPlayers::TodayText() {
    const auto seconds = static_cast<std::time_t>(engine::World::Current().Clock().NowLocal());
    std::tm local{};
    gmtime_r(&seconds, &local);  // NowLocal already holds the offset
    // tm_mon counts from 0 and tm_year from 1900. The fixed width makes equal days equal strings,
    // which Start relies on.
    return fmt::format("{:02}/{:02}/{:04}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

void EconomicFixerForSlowPlayers::Start() {
    Segments& s = State();
    if (s.forceDisableSegmentEconomic) return;
    engine::PrefsStore& store = engine::World::Current().Prefs();
    if (!store.HasKey(kFirstDayKey)) {
        store.SetString(kFirstDayKey, TodayText());
        store.Save();
        return;
    }
    if (store.HasKey(kSegmentKey)) {
        s.activatedSegment = store.GetInt(kSegmentKey);
    } else {
        // No choice is made on the first day. The texts are compared only for equality, so any
        // other date counts as a later day.
        if (TodayText() == store.GetString(kFirstDayKey)) return;
        int opened = 0;
        for (const char* key : kFirstRoomKeys) opened += store.HasKey(key) ? 1 : 0;
        // Both keys present give 0, one gives 1, none gives 2.
        s.activatedSegment = opened == 1 ? 1 : opened == 0 ? 2 : 0;
        // Segment 0 is saved too, so the choice is final and rooms opened later don't change it.
        store.SetInt(kSegmentKey, s.activatedSegment);
        store.Save();
    }
    ActivatePlayerSegment(s.activatedSegment);
}
