/*
 * Moves a run on without the experience bar, gift panel or package panel. Update polls the
 * registry's endWave flag and advances plain waves itself, while the two functions end their wave
 * and spawn a portal, whose fade then does the advancing.
 */
#include "enemies/WaveStandIns.h"

#include "combat/GameController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/LoadWave.h"
#include "enemies/WaveRules.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"

void WaveAdvanceStandIn::Update() {
    EnemyController* reg = EnemyController::Find();
    if (!reg || !reg->endWave) return;
    // For example, wave 7 goes on to 8 here, while 10 (a multiple of 5) and 14 (a portal wave) are
    // left alone.
    const int w = waves::ClampWave(GameData::GameWave);
    // The portal, the gift and the package carry those waves on.
    if (waves::IsPortalWave(w) || w % 5 == 0) return;
    const GameController* gc = GameController::Instance.Get();
    // The experience bar does this once it is in the scene.
    if (gc && gc->levelUi) return;
    // endWave stays set during a pause, so the advance happens on the first unpaused update.
    if (gc && gc->isPausing) return;
    reg->expCount = 0;
    // At most 40, because wave 40 has already returned as a multiple of 5.
    GameData::GameWave = w + 1;
    // Cleared before CheckWave; left set, it would advance the wave again on the next update.
    reg->endWave = false;
    if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->CheckWave();
}

namespace standins {

void TakeSpecialGift() {
    eng::Log::Info("gift: taken");
    if (GameController* gc = GameController::Instance.Get()) gc->specialGiftRewarded = true;
    GameData::GiftTakenWave = GameData::GameWave.Get();
    if (EnemyController* reg = EnemyController::Find()) reg->endWave = true;
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
}

void TakePackage() {
    eng::Log::Info("package: taken");
    if (GameController* gc = GameController::Instance.Get()) gc->packageSupportRewarded = true;
    if (EnemyController* reg = EnemyController::Find())
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->ReportWaveEnd();
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
}

}  // namespace standins
