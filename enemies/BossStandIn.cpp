#include "enemies/BossStandIn.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "combat/GameController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/RunLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/save/GameData.h"

const char* BossStandIn::KindName() const { return name_; }

void BossStandIn::OnEnable() {
    Bot::OnEnable();
    boss = true;
    std::snprintf(name_, sizeof name_, "Boss%02d", bossNumber);
    eng::Log::Info(std::string("boss: ") + name_ + " enter");
}

void BossStandIn::Start() {
    boss = true;
    Bot::Start();
}

void BossStandIn::Update() {
    Bot::Update();
    if (destroyed || Halted()) return;
    const float dt = eng::Time::deltaTime();
    eng::Vector3 p = transform().position();
    const float top = halfHeight - 3.5f;
    if (p.y > top) {
        p.y = std::max(top, p.y - moveSpeed * dt);
    } else {
        swayTime_ += dt;
        p.x = std::sin(swayTime_ * swaySpeed) * (halfWidth - 4.0f);
    }
    transform().SetPosition(p);
}

void BossStandIn::TakeDamage(float dmg, bool isCritical) {
    if (destroyed) return;
    Bot::TakeDamage(dmg, isCritical);
    LoseHp(dmg);
}

void BossStandIn::BossDeath() {
    if (destroyed) return;
    eng::Log::Info(std::string("boss: ") + name_ + " dead");
    if (EnemyController* reg = enemyController.Get())
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->ReportWaveEnd();
    DestroyIt();
    if (GameData::GameWave == 40) CallLink(RunLinks::Get().levelComplete);
}
