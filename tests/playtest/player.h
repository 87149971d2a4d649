#pragma once
// The playtest's doctor: walks by holding the stick along the corners of navigation paths, and does the
// doctor's chores (lift a waiting patient, lay it on a bunk, fetch what it asks for, collect cash, stand in a
// buy zone) by walking and standing alone. It finds what it needs by component and state, never by place.

#include <functional>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

#include "playtest/playtest.h"

class BunkController;
class BuyableTriggerZone;
class CashController;
class PatientController;
class PlayerInventory;

namespace playtest {

class Player {
public:
    explicit Player(Playtest& play) : _play(play) {}

    engine::Object* Doctor() const;
    glm::vec3 Position() const;
    PlayerInventory* Inventory() const;

    /// Waits for the lobby and touches the stick's area, as the first touch of a session.
    bool EnterPlay();

    /// Holds the stick along the navigation path to the target (read again as it moves) until done holds;
    /// within `standWithin` of the target the finger lifts and the doctor stands. False when time runs out.
    bool WalkUntil(const std::function<glm::vec3()>& target, const std::function<bool()>& done,
                   double maxSeconds, float standWithin = .3f);
    /// Walks until he stands within `near` of a point of the floor (measured flat).
    bool WalkTo(glm::vec3 target, float near, double maxSeconds);
    /// Taps the close button of a window that shows (an interstitial, or one that popped up under his feet:
    /// a shop, a money case, the wheel), as a player does who wants to play on; false when none shows.
    bool CloseWindow();

    // The chores. Each one walks and stands until it is done or has failed; false when it failed.
    /// Lifts the patient by standing in its ring.
    bool LiftPatient(PatientController& patient);
    /// Lays the carried patient on the bunk.
    bool LayOnBunk(BunkController& bunk);
    /// With a patient on his hands and a bunk free for it, lays it there; false when there was none to
    /// lay, as more patients than free bunks ride on his hands until a stand's items make him drop them.
    bool LayCarried();
    /// What comes before any other chore: a window in the way closed or the review prompt answered, a wait
    /// while the level loads, the patient on his hands laid down. False when none of these was to do.
    bool FirstThings();
    /// Fetches what the bunk's patient still needs from the stands and hands it over.
    bool Treat(BunkController& bunk);
    /// Walks over the pile until a magnet has pulled it in.
    bool Collect(CashController& pile);
    /// Stands in the zone until it is bought, the wallet is empty, or `stop` holds.
    bool StandInZone(BuyableTriggerZone& zone, const std::function<bool()>& stop);

    /// A patient waiting for the doctor, if the room has a free bunk for it.
    PatientController* WaitingPatient() const;
    BunkController* FreeBunk(const PatientController& patient) const;
    /// A bought bunk whose patient still needs medicine.
    BunkController* BunkToTreat() const;
    /// The nearest cash pile lying in the level.
    CashController* NearestPile() const;
    /// The cheapest zone that is shown, open and unbought, priced in money the wallet holds.
    BuyableTriggerZone* AffordableZone() const;

    /// The walk there along the mesh; infinite when the mesh leads nowhere near it (a room not yet open).
    float WalkingDistance(glm::vec3 target) const;
    /// Of these, the nearest he can walk to; null when he can walk to none.
    template <class T>
    T* Nearest(const std::vector<T*>& candidates) const {
        T* best = nullptr;
        float bestDistance = 0;
        for (T* candidate : candidates) {
            const float d = WalkingDistance(candidate->GetObject().Position());
            if (d < kUnreachable && (!best || d < bestDistance)) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best;
    }
    static constexpr float kUnreachable = 1e9f;

    /// Things that could not be reached are left alone for a while.
    void Forget() { _unreachable.clear(); }

private:
    bool Reachable(const engine::Object& object) const;
    void GiveUpOn(const engine::Object& object);
    /// Walks out of a trigger and back in, since bunks act only as one is entered.
    bool StepOutAndBack(glm::vec3 centre, float out, const std::function<bool()>& done);

    Playtest& _play;
    mutable engine::Ref<engine::Object> _doctor;
    /// With the game time until which each is left alone.
    std::vector<std::pair<engine::Ref<engine::Object>, double>> _unreachable;
};

}  // namespace playtest
