// The bosses' guns: each boss template gets as many emitters as its attacks
// name, fans and bursts in turn, firing the enemy rounds.
#include <string>

#include "enemies/boss/BossShots.h"
#include "enemies/boss/BulletBossController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddBossFire(GamePlayBuild& b) {
    auto find = [&b](const char* name) -> eng::GameObject* {
        auto it = b.templates.find(name);
        return it == b.templates.end() ? nullptr : it->second;
    };
    eng::GameObject* pink = find("BotBullet");
    eng::GameObject* orange = find("BotBulletOrange");
    if (!pink) {
        eng::Log::Warning("boss fire: no enemy round; the bosses hold their fire");
        return;
    }
    if (!orange) orange = pink;
    // Emitters each boss's attacks name (the largest index + 1).
    const int guns[8] = {6, 7, 5, 6, 4, 5, 9, 6};
    for (int n = 1; n <= 8; ++n) {
        eng::GameObject* t = find(("Boss0" + std::to_string(n)).c_str());
        BulletBossController* bc = t ? t->GetComponent<BulletBossController>() : nullptr;
        if (!bc) continue;
        const BossId id = static_cast<BossId>(n - 1);
        for (int k = 0; k < guns[n - 1]; ++k) {
            eng::GameObject* gun = eng::NewObject("Gun" + std::to_string(k), t);
            // Spread along the hull's lower edge (local units; the hull is scaled).
            gun->transform().localPosition = {static_cast<float>(k % 3 - 1) * 0.5f, -0.4f, 0};
            BotBaseShot* shot = nullptr;
            if (k % 2 == 0) {
                auto* fan = gun->AddComponent<NWayShotBoss>();
                fan->boss = id;
                fan->wayCount = 2 + k % 3;
                fan->wayNum = 5;
                fan->bulletAmount = 10;
                fan->betweenAngle = 12;
                fan->timeDelay = 0.3f;
                fan->special = k % 4 == 2;
                fan->bulletPrefab = k % 4 == 0 ? pink : orange;
                shot = fan;
            } else {
                auto* burst = gun->AddComponent<RandomShotBoss>();
                burst->randomRangeSize = 140;
                burst->bulletAmount = 10;
                burst->randomBulletNum = k % 3 == 0;
                burst->minBulletNum = 3;
                burst->maxBulletNum = 9;
                burst->timeDelay = 0.3f;
                burst->turnCount = 2;
                burst->nextTurnDelay = 0.4f;
                burst->bulletPrefab = k % 4 == 1 ? orange : pink;
                shot = burst;
            }
            shot->bot = t;
            bc->shotList.push_back({shot});
        }
    }
}

}  // namespace scenes
