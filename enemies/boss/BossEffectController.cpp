/*
 * Shows one of a boss's effect objects for a set time, after checking its index.
 */
#include "enemies/boss/BossEffectController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void BossEffectController::ActiveFx(int id, float timeToHide) {
    // The check stays here, ahead of the coroutine, since the routine indexes bossEffect
    // unchecked.
    if (id < 0 || id >= static_cast<int>(bossEffect.size()) || !bossEffect[static_cast<size_t>(id)]) {
        eng::Log::Warning("boss: no effect object " + std::to_string(id) + " on " + gameObject()->name);
        return;
    }
    StartCoroutine(ActiveFxRoutine(id, timeToHide));
}

eng::Routine BossEffectController::ActiveFxRoutine(int id, float timeToHide) {
    if (eng::GameObject* fx = bossEffect[static_cast<size_t>(id)].Get()) fx->SetActive(true);
    co_await eng::WaitForSeconds(timeToHide);
    // Looked up again because the object may have gone during the wait.
    if (eng::GameObject* fx = bossEffect[static_cast<size_t>(id)].Get()) fx->SetActive(false);
}
