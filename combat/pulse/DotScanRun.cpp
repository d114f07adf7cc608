/*
 * Turns frame time into shots: each update advances the sweep, moves the bar and, when a column is
 * reached, fires that column's pattern. While Running is false the sweep is not advanced, so it
 * resumes from where it stood.
 */
#include "combat/pulse/DotScanRun.h"

#include "combat/GameController.h"
#include "combat/pulse/PulseTableControlDot.h"
#include "combat/ship/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void DotScanRun::Start() {
    allowRun = true;
    // Kept so that Stop can put the bar back.
    if (dotScan) basePosition = dotScan->transform().localPosition;
}

bool DotScanRun::Running() const {
    const GameController* game = GameController::Instance.Get();
    return allowRun && !tutorial && !isShootingLaser && !(game && game->isPausing);
}

void DotScanRun::Update() {
    if (!Running()) return;
    const int column = sweep.Advance(eng::Time::deltaTime());
    PlaceBar();
    // A negative column means none was reached this frame.
    if (column >= 0) PlayGroup(column);
}

void DotScanRun::PlaceBar() {
    if (!dotScan) return;
    dotScan->transform().localPosition = {sweep.BarX(), 0.0f, 0.0f};
}

void DotScanRun::PlayGroup(int column) {
    static const std::string kEmpty = "0000";
    PulseTableControlDot* table = pulseTableControlDot.Get();
    // Without a table, or with a column out of range, the ship still gets a shot call and
    // listeners still get the event, both with "0000".
    const std::string* pattern = &kEmpty;
    if (table && column >= 0 && column < static_cast<int>(table->dotCols.size())) {
        table->DotSelect(column);
        pattern = &table->dotCols[static_cast<size_t>(column)];
    }
    if (eng::Log::Level() <= eng::LogLevel::Debug)
        eng::Log::Debug("scan: column " + std::to_string(column) + " pattern " + *pattern);
    if (PlayerController* ship = PlayerController::Instance.Get()) ship->Shot(*pattern);
    OnPlayGroup.Raise(column, *pattern);
}

void DotScanRun::DegreaseScanTime(float percent) {
    sweep.DegreaseScanTime(percent);
    // Derived from the changed scan period, so it must follow the line above: 4 s gives 3.8 s.
    repeatPulseDuration = sweep.scannerDuration * 0.95f;
}

void DotScanRun::PlayerShootingLaser() { StartCoroutine(LaserHold()); }

eng::Routine DotScanRun::LaserHold() {
    isShootingLaser = true;
    co_await eng::WaitForSeconds(5.0f);
    isShootingLaser = false;
}

void DotScanRun::Stop() {
    allowRun = false;
    sweep.Stop();
    if (dotScan) dotScan->transform().localPosition = basePosition;
}
