#pragma once
// What every boss shares: the run screen's health bar, the move state of the
// bosses' own movement, and the boss death. The death runs once, from
// whichever loss first brings the hit points to 0 (every loss reaches it
// through Bot::LoseHp); on wave 40 it completes the chapter.
#include "enemies/Bot.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class TweenPosition;
}
class BossHp;
class BulletBossController;

class Boss : public Bot {
public:
    eng::Handle<eng::TweenPosition> tweenPosition;  // scene
    bool allowMove = false;
    bool allowCheckTarget = false;
    bool halfHp = false;
    eng::Vector3 movePos;
    float distancePos = 0.0f;
    eng::Handle<BulletBossController> bulletController;  // scene
    int numOfShot = 1;                                    // scene
    int shotId = 0;
    int temp = 0;
    int currentWave = 0;

    Boss() { boss = true; }
    Boss(const Boss&) = default;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void TakeDamage(float dmg, bool isCritical) override;
    void DestroyIt() override;
    void BossDeath() override;

    // The boss death has run (or the boss has gone): no summons, no bar.
    bool deathRun() const { return deathRun_ || destroyed; }

protected:
    void RefreshBar();
    BossHp* Bar() const;

private:
    bool deathRun_ = false;
    bool entered_ = false;
    float barHp_ = -1.0f;
};
