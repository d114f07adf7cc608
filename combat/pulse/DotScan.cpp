/*
 * Moves a scan bar by steering a position tween. Start derives a base period and a slightly
 * shorter repeat period; Update runs or stops the tween, then chooses between the two periods.
 */
#include "combat/pulse/DotScan.h"

#include <algorithm>

#include "combat/GameController.h"
#include "combat/pulse/DotsController.h"
#include "combat/pulse/ScanSweep.h"
#include "engine/ui/Tween.h"
#include "foundation/save/Masteries.h"

void DotScan::Start() {
    if (Masteries::Instance) baseDuration -= Masteries::GetMasteriesDotScanner(baseDuration);
    // The floor is applied before the other periods are derived. A base of 7 with a mastery cut of
    // 0.7 gives 6.3, and a repeat period of 5.985.
    baseDuration = std::max(baseDuration, ScanSweep::kMinPeriod);
    duration = baseDuration;
    repeatPulseDuration = baseDuration * 0.95f;
}

float DotScan::DurationFor(float base, float repeat, bool repeatedPulse, bool allAlike) {
    const float d = repeatedPulse && allAlike ? repeat : base;
    // Needed again here, since 95 percent of a base at the floor falls below it.
    return std::max(d, ScanSweep::kMinPeriod);
}

void DotScan::Update() {
    const GameController* game = GameController::Instance.Get();
    const bool paused = game && game->isPausing;
    if (eng::TweenPosition* t = dotScanTweenPosition.Get()) {
        if (!paused && allow) {
            t->duration = std::max(duration, ScanSweep::kMinPeriod);
            t->SetEnabled(true);
        } else {
            t->SetEnabled(false);
        }
    }
    // Chosen after the tween was set, so a new period reaches it on the next frame.
    if (game && game->repeatedPulse) {
        const DotsController* table = DotsController::Instance.Get();
        duration = DurationFor(baseDuration, repeatPulseDuration, true, table && table->CheckRepeatedPulse());
    }
}

void DotScan::ChangeDuration(int caseId) {
    eng::TweenPosition* t = dotScanTweenPosition.Get();
    if (!t) return;
    switch (caseId) {
        case 0:
            t->ResetToBeginning();
            t->SetEnabled(false);
            break;
        case 1: t->SetEnabled(false); break;
        case 2:
            t->duration = std::max(duration, ScanSweep::kMinPeriod);
            t->SetEnabled(true);
            break;
        default: break;
    }
}
