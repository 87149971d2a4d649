#include "playtest/player.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/widgets/joystick.h"
#include "hospital/beds/bunk_controller.h"
#include "hospital/cash/cash_controller.h"
#include "hospital/economy/economic_manager.h"
#include "hospital/medicine/medicine_stand_controller.h"
#include "hospital/patients/patient_controller.h"
#include "hospital/patients/patient_spawn_manager.h"
#include "hospital/player/player_inventory.h"
#include "hospital/staff/assistants_manager.h"
#include "hospital/wallet/player_money.h"
#include "hospital/zones/buyable_trigger_zone.h"
#include "hospital/zones/takeable_item_trigger_zone.h"
#include "playtest/finger.h"
#include "playtest/probe.h"
#include "shell/level/level_link_hub.h"
#include "support/scene_query.h"
#include "ui/overlays/live_overlays.h"
#include "ui/screens/tkgui.h"

namespace playtest {

namespace {

constexpr double kFrame = 1.0 / 60;
/// Pixels from where the finger lands: the stick at full deflection.
constexpr float kStickReach = 70;
/// A corner counts as passed this near, measured flat.
constexpr float kCornerReach = .25f;
constexpr double kReplanSeconds = .5;
/// Something he could not reach is left alone this long.
constexpr double kGiveUpSeconds = 120;
/// Walking, he should cover this much each such time; held up this many times in a row, he gives up.
constexpr float kProgress = .1f;
constexpr double kProgressSeconds = 1;
constexpr int kBlockedChecks = 4;
constexpr double kSidestepSeconds = .4;
/// How often a walk looks for a window in its way.
constexpr int kWindowCheckFrames = 30;
constexpr double kWalkSeconds = 30;
/// Standing in a ring that fills in a second takes this long at most.
constexpr double kStandInRingSeconds = 3;
/// A path that ends this near its target (measured flat) leads there: stands and beds are off the mesh.
constexpr float kNearEnough = 1.6f;

float Flat(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

/// A path from where he stands; pushed off the mesh (a bed bought under his feet) it starts from the
/// nearest floor, which he walks to first as its first corner.
engine::NavPathStatus PathFrom(glm::vec3 at, glm::vec3 to, engine::NavPath& path) {
    engine::NavPathStatus status = engine::NavMesh::CalculatePath(at, to, path);
    glm::vec3 floor = at;
    if (status != engine::NavPathStatus::Invalid || !engine::NavMesh::SamplePosition(at, floor))
        return status;
    status = engine::NavMesh::CalculatePath(floor, to, path);
    if (status != engine::NavPathStatus::Invalid) path.corners.insert(path.corners.begin(), at);
    return status;
}

/// A tap at that point reaches the element: nothing that takes touches lies over it there.
bool Reaches(const engine::Object& element, glm::vec2 at) {
    for (const engine::CanvasHit& hit : engine::CanvasSystem::Get().Raycast(at))
        for (const engine::Object* o = hit.graphic ? &hit.graphic->GetObject() : nullptr; o; o = o->Parent())
            if (o == &element) return true;
    return false;
}

/// A touch at the finger's spot takes the stick: no window lies over it there.
bool StickFree(glm::vec2 finger) {
    Torvik::UI::TKGUI* ui = Torvik::UI::TKGUI::i();
    if (!ui) return false;
    const engine::Ref<engine::Joystick>& stick = ui->Get<JoystickOverlay>().joystick;
    return stick && stick->IsActiveAndEnabled() && Reaches(stick->GetObject(), finger);
}

template <class T>
std::vector<T*> Active(Playtest& play) {
    return testing_support::AllInScenes<T>(play.World());
}

bool Waiting(const PatientController& patient) {
    const TakeableItemTriggerZone* ring = patient.TakeZone();
    return patient.State() == PatientState::WaitDoctor && ring && ring->CanTake();
}

}  // namespace

engine::Object* Player::Doctor() const {
    // Looked up once per level: the search runs through every object of the loaded scenes.
    if (_doctor && _doctor->ActiveInHierarchy()) return _doctor.Get();
    _doctor.Reset();
    for (PlayerInventory* inventory : Active<PlayerInventory>(_play)) {
        _doctor = engine::Ref<engine::Object>(inventory->GetObject());
        return _doctor.Get();
    }
    return nullptr;
}

glm::vec3 Player::Position() const {
    engine::Object* doctor = Doctor();
    return doctor ? doctor->Position() : glm::vec3(0);
}

PlayerInventory* Player::Inventory() const {
    LevelLinkHub* hub = LevelLinkHub::i();
    return hub ? hub->GetModule<PlayerInventory>() : nullptr;
}

bool Player::EnterPlay() {
    Probe probe(_play);
    if (!_play.WaitFor([&] { return probe.IsShown("LobbyOverlay"); }, 10)) return false;
    _play.Tap({_play.ScreenSize().x * .5f, _play.ScreenSize().y * .3f});
    return _play.WaitFor([&] { return probe.IsShown("InGameScreen"); }, 2);
}

bool Player::WalkUntil(const std::function<glm::vec3()>& target, const std::function<bool()>& done,
                       double maxSeconds, float standWithin) {
    if (!Doctor()) return false;
    const glm::vec2 finger{_play.ScreenSize().x * .5f, _play.ScreenSize().y * .22f};
    bool pressed = false;
    engine::NavPath path;
    size_t corner = 0;
    double planned = -1;
    bool held = done();
    // Held up by what the mesh does not know (a barrier, a bed bought on the way), he steps aside and tries
    // again, as a player would; stuck every time, he gives up.
    glm::vec3 lastCheck = Position();
    double checked = 0, sidestepUntil = -1;
    int blocked = 0;
    float side = 1;
    int sinceWindowCheck = 0;
    for (double t = 0; t < maxSeconds && !held; t += kFrame) {
        // A window blocks the stick: close it first. Standing, he closes only an interstitial: it stops the
        // pads and rings under him, while a window that opens where he stands may be what he came for.
        if (++sinceWindowCheck >= kWindowCheckFrames) {
            sinceWindowCheck = 0;
            if (pressed && CloseWindow()) {
                pressed = false;
                planned = -1;
                continue;
            }
            if (!pressed && CloseInterstitial(_play)) continue;
        }
        engine::Object* doctor = Doctor();
        const engine::Camera* camera = engine::Camera::Main();
        if (!doctor || !camera) break;
        const glm::vec3 at = doctor->Position();
        const glm::vec3 goal = target();
        // A window over the stick (one that popped up under his feet, or an advert over it) takes the
        // finger: he does not push on it, where he would tap its buttons, but lifts the finger and closes it
        // when it offers a close button; until then he waits, which is no sign of being stuck.
        if (Flat(at, goal) >= standWithin && !StickFree(finger)) {
            if (pressed) {
                _play.Release();
                pressed = false;
            }
            if (sinceWindowCheck == 0 && (CloseWindow() || CloseInterstitial(_play))) planned = -1;
            lastCheck = at;
            checked = t;
            _play.Frames(1);
            held = done();
            continue;
        }
        if (t - planned >= kReplanSeconds) {
            PathFrom(at, goal, path);
            corner = 1;  // the first corner is where he stands
            planned = t;
        }
        while (corner < path.corners.size() && Flat(at, path.corners[corner]) < kCornerReach) ++corner;
        // Past the last corner (or off the mesh) he heads straight for the goal.
        const glm::vec3 aim = corner < path.corners.size() && path.status != engine::NavPathStatus::Invalid
                                  ? path.corners[corner]
                                  : goal;
        const bool stand = Flat(at, goal) < standWithin;
        if (!stand && pressed && t - checked >= kProgressSeconds) {
            blocked = Flat(at, lastCheck) < kProgress ? blocked + 1 : 0;
            if (blocked >= kBlockedChecks) break;
            if (blocked > 0) {
                sidestepUntil = t + kSidestepSeconds;
                side = -side;
            }
            lastCheck = at;
            checked = t;
        } else if (!pressed || stand) {
            lastCheck = at;
            checked = t;
        }
        if (stand && pressed) {
            _play.Release();
            pressed = false;
        } else if (!stand) {
            const glm::vec3 way = aim - at;
            glm::vec3 step =
                Flat(aim, at) > 1e-3f ? glm::normalize(glm::vec3(way.x, 0, way.z)) : glm::vec3(0);
            if (t < sidestepUntil) {
                step = glm::vec3(-step.z, 0, step.x) * side;
                planned = -1;  // a new path from where the step ends
            }
            const glm::vec3 a = camera->WorldToScreenPoint(at);
            const glm::vec3 b = camera->WorldToScreenPoint(at + step);
            const glm::vec2 screenWay{b.x - a.x, b.y - a.y};
            if (!pressed) {
                _play.Press(finger);
                _play.Frames(1);
                pressed = true;
            }
            _play.MoveTo(glm::length(screenWay) < 1e-3f ? finger
                                                        : finger + glm::normalize(screenWay) * kStickReach);
        }
        _play.Frames(1);
        held = done();
    }
    if (pressed) {
        _play.Release();
        _play.Frames(1);
    }
    return held;
}

bool Player::CloseWindow() {
    for (engine::Button* button : testing_support::AllInScenes<engine::Button>(_play.World())) {
        // Every window's close button carries "Close" in its name.
        if (button->GetObject().Name().find("Close") == std::string::npos || !button->interactable ||
            !button->IsActiveAndEnabled())
            continue;
        auto* rect = button->GetObject().GetComponent<engine::RectTransform>();
        glm::vec2 min{0}, max{0};
        if (!rect || !Probe(_play).ScreenRectOf(*rect, min, max)) continue;
        // A window under another one (an interstitial over a shop) waits until the one on top is closed.
        if (!Reaches(button->GetObject(), (min + max) * .5f)) continue;
        _play.Release();
        _play.Tap((min + max) * .5f);
        _play.Frames(30);
        return true;
    }
    return false;
}

bool Player::WalkTo(glm::vec3 target, float near, double maxSeconds) {
    return WalkUntil([target] { return target; }, [&] { return Flat(Position(), target) < near; }, maxSeconds,
                     near * .5f);
}

bool Player::Reachable(const engine::Object& object) const {
    const double now = _play.World().GetTime().time;
    for (const auto& [ref, until] : _unreachable)
        if (ref.Get() == &object && now < until) return false;
    return true;
}

void Player::GiveUpOn(const engine::Object& object) {
    _unreachable.emplace_back(const_cast<engine::Object*>(&object),
                              _play.World().GetTime().time + kGiveUpSeconds);
}

bool Player::LiftPatient(PatientController& patient) {
    engine::Ref<PatientController> ref(patient);
    PlayerInventory* inventory = Inventory();
    if (!inventory) return false;
    const auto over = [&] { return !ref || inventory->PatientOnHands() || !Waiting(*ref); };
    // Into its ring, then he stands while the ring fills: a patient on a seat by a wall cannot be reached
    // at its middle, and pushing on would carry him out of the ring again.
    bool lifted = WalkUntil([&] { return ref ? ref->GetObject().Position() : Position(); },
                            [&] { return over() || (ref->TakeZone() && ref->TakeZone()->ActivatedState()); },
                            kWalkSeconds, .2f);
    if (lifted && !over()) lifted = _play.WaitFor(over, kStandInRingSeconds);
    if (!lifted || !inventory->PatientOnHands()) {
        if (ref) GiveUpOn(ref->GetObject());
        return false;
    }
    return true;
}

bool Player::StepOutAndBack(glm::vec3 centre, float out, const std::function<bool()>& done) {
    const glm::vec3 away =
        Position() + glm::normalize(glm::vec3(Position().x - centre.x, 0, Position().z - centre.z) +
                                    glm::vec3(1e-3f, 0, 0)) *
                         out;
    glm::vec3 onMesh = away;
    engine::NavMesh::SamplePosition(away, onMesh);
    WalkTo(onMesh, .3f, 5);
    return WalkUntil([centre] { return centre; }, done, kWalkSeconds, .2f);
}

bool Player::LayOnBunk(BunkController& bunk) {
    engine::Ref<BunkController> ref(bunk);
    PlayerInventory* inventory = Inventory();
    if (!inventory || !inventory->PatientOnHands()) return false;
    const glm::vec3 centre = bunk.GetObject().Position();
    const auto laid = [&] { return !ref || !inventory->PatientOnHands() || !ref->IsFree(); };
    bool done = WalkUntil([centre] { return centre; }, laid, kWalkSeconds, .2f);
    // Standing in its reach already when he lifted the patient, he has to walk in again.
    if (done && inventory->PatientOnHands() && ref && ref->IsFree()) done = StepOutAndBack(centre, 3, laid);
    if (!done) GiveUpOn(bunk.GetObject());
    return done && !inventory->PatientOnHands();
}

bool Player::FirstThings() {
    if (CloseWindow()) return true;
    // The review prompt has only its own buttons: he gives it five stars and sends them.
    if (Probe(_play).IsShown("InAppReviewOverlay")) {
        TapOn(_play, "InAppReviewOverlay", "Star 5");
        _play.Frames(30);
        TapOn(_play, "InAppReviewOverlay", "RateButton");
        _play.Frames(30);
        return true;
    }
    if (!Inventory()) {
        _play.Frames(30);
        return true;
    }
    return LayCarried();
}

bool Player::LayCarried() {
    PlayerInventory* inventory = Inventory();
    if (!inventory || !inventory->PatientOnHands()) return false;
    const PatientController* carried = inventory->TakenPatients().back().Get();
    BunkController* bunk = carried ? FreeBunk(*carried) : nullptr;
    if (!bunk) return false;
    LayOnBunk(*bunk);
    return true;
}

bool Player::Treat(BunkController& bunk) {
    engine::Ref<BunkController> ref(bunk);
    engine::Ref<PatientController> patient = bunk.Patient();
    PlayerInventory* inventory = Inventory();
    if (!inventory || !patient) return false;
    const auto needsLeft = [&] {
        return ref && patient && ref->Patient().Get() == patient.Get() ? patient->ActivatedStatuses().size()
                                                                       : 0;
    };
    // What is on his hands first; then one trip to a stand for each need he lacks.
    for (MedicineType need : patient->ActivatedStatuses()) {
        if (inventory->IsItemTypeExistedOnHands(need)) continue;
        std::vector<MedicineStandController*> stands;
        for (MedicineStandController* s : Active<MedicineStandController>(_play))
            if (s->GetMedicineType() == need && !s->IsLocked() && s->takeZone && Reachable(s->GetObject()))
                stands.push_back(s);
        MedicineStandController* stand = Nearest(stands);
        if (!stand) return false;
        const glm::vec3 ring = stand->takeZone->GetObject().Position();
        if (!WalkUntil([ring] { return ring; }, [&] { return inventory->IsItemTypeExistedOnHands(need); },
                       kWalkSeconds, .15f)) {
            GiveUpOn(stand->GetObject());
            return false;
        }
    }
    if (!ref || !patient) return true;
    const size_t before = needsLeft();
    const glm::vec3 centre = bunk.GetObject().Position();
    const auto handed = [&] { return needsLeft() < before; };
    bool done = WalkUntil([centre] { return centre; }, handed, kWalkSeconds, .2f);
    if (!done) done = StepOutAndBack(centre, 3, handed);
    if (!done) GiveUpOn(bunk.GetObject());
    return done;
}

bool Player::Collect(CashController& pile) {
    engine::Ref<CashController> ref(pile);
    const glm::vec3 at = pile.GetObject().Position();
    const bool collected =
        WalkUntil([&] { return ref ? ref->GetObject().Position() : at; },
                  [&] { return !ref || ref->IsCollected() || !ref->GetObject().ActiveInHierarchy(); },
                  kWalkSeconds, .3f);
    if (!collected && ref) GiveUpOn(ref->GetObject());
    return collected;
}

bool Player::StandInZone(BuyableTriggerZone& zone, const std::function<bool()>& stop) {
    engine::Ref<BuyableTriggerZone> ref(zone);
    const glm::vec3 centre = zone.GetObject().Position();
    const auto over = [&] {
        return !ref || ref->IsBought() || !ref->GetObject().ActiveInHierarchy() || stop() ||
               (ref->IsActivated() && EconomicManager::GetMoneyValue(ref->Currency()) <= 0);
    };
    const bool inside = WalkUntil([centre] { return centre; },
                                  [&] { return over() || (ref && ref->IsActivated()); }, kWalkSeconds, .15f);
    if (!inside) {
        GiveUpOn(zone.GetObject());
        return false;
    }
    // Standing still on the pad while the wallet drains into it.
    WalkUntil([centre] { return centre; }, over, 120, .15f);
    return !ref || ref->IsBought();
}

PatientController* Player::WaitingPatient() const {
    PatientController* best = nullptr;
    for (PatientController* patient : Active<PatientController>(_play)) {
        if (!Waiting(*patient) || !Reachable(patient->GetObject()) || !FreeBunk(*patient)) continue;
        // A patient an assistant is on its way to is theirs.
        if (PatientSpawnManager* spawner = patient->AttachedSpawner().Get())
            if (AssistantsManager* staff = spawner->AttachedAssistantManager();
                staff && staff->IsReserved(*patient))
                continue;
        if (!best || patient->SpawnTime() < best->SpawnTime()) best = patient;
    }
    return best;
}

BunkController* Player::FreeBunk(const PatientController& patient) const {
    std::vector<BunkController*> free;
    for (BunkController* bunk : Active<BunkController>(_play))
        if (bunk->CanPlacePatient(true, patient) && Reachable(bunk->GetObject())) free.push_back(bunk);
    return Nearest(free);
}

BunkController* Player::BunkToTreat() const {
    for (BunkController* bunk : Active<BunkController>(_play)) {
        const PatientController* patient = bunk->Patient().Get();
        if (patient && patient->State() == PatientState::WaitMedicine &&
            !patient->ActivatedStatuses().empty() && Reachable(bunk->GetObject()))
            return bunk;
    }
    return nullptr;
}

CashController* Player::NearestPile() const {
    std::vector<CashController*> piles;
    for (CashController* pile : Active<CashController>(_play))
        if (!pile->IsCollected() && Reachable(pile->GetObject())) piles.push_back(pile);
    return Nearest(piles);
}

BuyableTriggerZone* Player::AffordableZone() const {
    BuyableTriggerZone* best = nullptr;
    const int money = PlayerMoney::Money();
    for (BuyableTriggerZone* zone : Active<BuyableTriggerZone>(_play))
        if (zone->Currency() == MoneyType::Money && !zone->IsBought() && !zone->IsLocked() &&
            zone->CurrentCost() > 0 && zone->CurrentCost() <= money && Reachable(zone->GetObject()) &&
            (!best || zone->CurrentCost() < best->CurrentCost()) &&
            WalkingDistance(zone->GetObject().Position()) < kUnreachable)
            best = zone;
    return best;
}

float Player::WalkingDistance(glm::vec3 target) const {
    engine::NavPath path;
    const engine::NavPathStatus status = PathFrom(Position(), target, path);
    if (status != engine::NavPathStatus::Complete || path.corners.empty() ||
        Flat(path.corners.back(), target) > kNearEnough)
        return kUnreachable;
    return path.Length();
}

}  // namespace playtest
