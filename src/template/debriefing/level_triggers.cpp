/*
 * Ends a level from its trigger colliders. The finish ends it on any entry, an obstacle only when
 * the entry has used up the runner's health. Both must first win ClaimLevelEnd, and then share
 * EndLevel, which stops the controls and opens the leaderboard with the following screen as its
 * next step.
 */
#include "template/debriefing/level_triggers.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "framework/delayed/zel_delayed.h"
#include "template/core/screen_links.h"
#include "template/debriefing/debriefing_controller.h"
#include "template/health_bars/health_bar_controller.h"
#include "template/in_game/in_game_controller.h"
#include "template/touch_stick/touch_stick_controller.h"

namespace Kelvane {

namespace {
constexpr float kCompleteDelay = 0.25f;
constexpr float kGameOverDelay = 1.25f;
constexpr int kClimbFrom = 3, kClimbTo = 10;
constexpr int kFallFrom = -10, kFallTo = -3;

void ShowDebriefing() {
    if (auto screen = FindController<DebriefingController>()) screen->Show();
}
void ShowGameOver() {
    if (auto screen = FindController<IGameOverScreen>()) screen->Show();
}
}  // namespace

bool LevelEndTrigger::ClaimLevelEnd() {
    engine::Scene* scene = GetObject().GetScene();
    // The mark is kept on each trigger, so the whole scene is searched, inactive objects included,
    // to make it count for the level.
    for (int i = 0; scene && i < scene->RootCount(); ++i)
        for (LevelEndTrigger* trigger : scene->Root(i)->GetComponentsInChildren<LevelEndTrigger>(true))
            if (trigger->_ended) return false;
    _ended = true;
    return true;
}

void LevelEndTrigger::EndLevel(float aDelay, int aFrom, int aTo, void (*showNext)()) {
    if (auto stick = FindController<TouchStickController>())
        stick->SetEnable(false).SetVisible(false).Reset();
    if (auto hud = FindController<InGameController>()) hud->ShowRestartButton(false).ShowProgressBar(false);
    if (auto bars = FindController<HealthBarController>()) bars->Hide();
    // The following screen opens only through the leaderboard's next step; without a leaderboard
    // nothing follows.
    Zelmora::Core::ZelDelayed::Call(this, aDelay, [aFrom, aTo, showNext] {
        if (auto leaderboard = FindController<ILeadboardScreen>())
            leaderboard->SetRange(aFrom, aTo).OnNext(showNext).Show();
    });
}

void LevelCompleteTrigger::OnTriggerEnter(engine::Collider&) {
    if (!ClaimLevelEnd()) return;
    EndLevel(kCompleteDelay, kClimbFrom, kClimbTo, &ShowDebriefing);
}

void GameOverTrigger::OnTriggerEnter(engine::Collider& other) {
    IRunnerHealth* runner = other.GetObject().GetComponent<IRunnerHealth>();
    // Other objects pass through an obstacle without effect.
    if (!runner) return;
    runner->SetHealth(runner->Health() - kDamage);
    // The order matters: asking ClaimLevelEnd also marks the level as ended, so it is asked only
    // once the health is gone. From 100 at 25 an entry, that is the fourth.
    if (runner->Health() > 0 || !ClaimLevelEnd()) return;
    EndLevel(kGameOverDelay, kFallFrom, kFallTo, &ShowGameOver);
}

}  // namespace Kelvane
