#pragma once
// What every boss shares: the run screen's health bar, the move state of the
// bosses' own movement, and the boss death. The death runs once, from
// whichever loss first brings the hit points to 0 (every loss reaches it
// through Bot::LoseHp); on wave 40 it completes the chapter.
#include <initializer_list>
#include <vector>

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
    void TakeDamage(Damage hit) override;
    void DestroyIt() override;
    void BossDeath() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // The boss death has run (or the boss has gone): no summons, no bar.
    bool deathRun() const { return deathRun_ || destroyed; }

    // Seconds of a glide when the template brings no position tween.
    float glideSeconds = 1.5f;

protected:
    void RefreshBar();
    BossHp* Bar() const;
    // Point i of the bosses' move points (set 1); the screen's middle when missing.
    eng::Vector3 MovePoint(int i) const;
    // Glides from where the boss stands to `to` on its position tween.
    void Glide(eng::Vector3 to);
    bool At(int point) const;
    // Calls the dispatcher with the id and sets the pause from the table; an
    // id without an entry keeps the pause before.
    void Attack(int id, std::initializer_list<float> pauses);
    // Starts the summons at the threshold, once; never after the boss death,
    // so no minion outlives the registry's cleanup of the boss's wave.
    void TestSummon(float threshold, int summonId, float interval);
    // Random point index among the four except the one drawn last (temp).
    int DrawPointExceptLast();
    bool Paused() const;
    // Bosses 5 and 7: held at each start while the run is paused, then an
    // attack drawn from 0 to numOfShot - 1 and its pause.
    eng::Routine AttackLoop(const float* pauses, int count);

private:
    eng::Routine SummonCoroutine(int summonId, float interval);

private:
    void LogHp(const char* what) const;

    bool deathRun_ = false;
    bool entered_ = false;
    float barHp_ = -1.0f;
    // For the debug log: seconds since the start, the next hp line, weapon hits.
    float fightTime_ = 0.0f;
    float nextHpLog_ = 10.0f;
    int weaponHits_ = 0;
};
