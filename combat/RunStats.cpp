/*
 * Adds up scaled frame time and, once per period, writes a debug line from the saved wave, the
 * enemy and bullet counts and the ship, with zeros for a registry or ship that is absent.
 */
#include "combat/RunStats.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "combat/life/Unit.h"
#include "enemies/EnemyController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/save/GameData.h"
#include "shots/RylBulletManager.h"

namespace {
// Whole hit points as text; a damaged figure (1e30, NaN) must not overflow the cast.
std::string WholeHp(float hp) {
    // NaN fails this comparison too, so it takes the text path along with figures too large for an
    // int.
    if (std::fabs(hp) < 2147483520.0f) return std::to_string(static_cast<int>(hp));
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", static_cast<double>(hp));  // 1e+30, inf, nan
    return text;
}
}  // namespace

void RunStats::Update() {
    time_ += eng::Time::deltaTime();
    if (time_ < next_) return;
    // Stepping by period keeps the schedule from drifting: a jump from 4.9 to 15.2 logs on three
    // successive frames. It precedes the level check so no backlog builds up while debug is off.
    next_ += period;
    if (eng::Log::Level() > eng::LogLevel::Debug) return;
    const EnemyController* reg = EnemyController::Find();
    const RylBulletManager* bullets = RylBulletManager::StoredInstance();
    const Unit* ship = Unit::Instance.Get();
    eng::Log::Debug("stats: t=" + std::to_string(static_cast<int>(std::lround(time_))) +
                    " wave=" + std::to_string(GameData::GameWave.Get()) +
                    " enemies=" + std::to_string(reg ? reg->LiveCount() : 0) +
                    " bullets=" + std::to_string(bullets ? bullets->LivePlayerCount() : 0) +
                    " enemy_bullets=" + std::to_string(bullets ? bullets->LiveEnemyCount() : 0) +
                    " level=" + std::to_string(ship ? ship->level : 0) + " hp=" +
                    WholeHp(ship ? ship->currentHp : 0) + "/" + WholeHp(ship ? ship->maxHp : 0));
}
