#pragma once
// What the attribution service hears: "Good_user" once in the install, when the room with sector index 3 is
// first reported bought, and "Engaged_user" once a run, at the run's first room. It also counts watched
// rewarded adverts, interstitials and opened rooms in the preferences store; those counts are kept, never
// sent. Its state belongs to the run, shared by every instance.

#include "engine/scene/behaviour.h"

class AttributionAnalyticsManager : public engine::Behaviour {
public:
    static constexpr int kGoodUserSector = 3;

    static bool GoodUser();
    /// True sends "Good_user" the first time in the install.
    static void SetGoodUser(bool good);
    static bool EngagedUser();
    /// True sends "Engaged_user" the first time in the run.
    static void SetEngagedUser(bool engaged);

    struct Counts {
        int global = 0;
        int session = 0;
    };
    static Counts WatchedIS();
    static Counts WatchedRV();
    static Counts OpenedSections();

private:
    void Start() override;
};
