#include "enemies/WaveStandIns.h"

#include "enemies/EnemyController.h"
#include "enemies/EnemyHooks.h"
#include "enemies/EnemySpawner.h"
#include "enemies/LoadWave.h"
#include "enemies/WaveRules.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "run/RunState.h"

void WaveAdvanceStandIn::Update() {
    EnemyController* reg = EnemyController::Find();
    if (!reg || !reg->endWave) return;
    const int w = waves::ClampWave(GameData::GameWave);
    // The portal, the gift and the package carry those waves on.
    if (waves::IsPortalWave(w) || w % 5 == 0) return;
    // The experience bar does this once it is in the scene.
    if (CallHook(EnemyHooks::Get().experienceBarInScene)) return;
    const RunState* gc = RunState::Current();
    if (gc && gc->isPausing) return;
    reg->expCount = 0;
    EnemySpawner::AdvanceWave(w + 1, reg);
}

namespace standins {

void TakeSpecialGift() {
    eng::Log::Info("gift: taken");
    if (RunState* gc = RunState::Current()) gc->specialGiftRewarded = true;
    GameData::GiftTakenWave = GameData::GameWave.Get();
    if (EnemyController* reg = EnemyController::Find()) reg->endWave = true;
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
}

void TakePackage() {
    eng::Log::Info("package: taken");
    if (RunState* gc = RunState::Current()) gc->packageSupportRewarded = true;
    if (EnemyController* reg = EnemyController::Find())
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->ReportWaveEnd();
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
}

}  // namespace standins
