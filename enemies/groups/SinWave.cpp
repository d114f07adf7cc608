/*
 * Spawns a line of sine movers, steps them from the group's own Update and fires them one after
 * another. SpawnLines builds the group over time while Update already runs; Update draws the entry
 * point, settles and moves the members, then watches the last one to decide when Volley starts.
 * The flags allowShot and allowCheck carry the state between these parts.
 */
#include "enemies/groups/SinWave.h"

#include "enemies/Enemy.h"
#include "enemies/shots/EnemyBulletController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/core/RylUtil.h"

float SinWave::AngleToOrigin(eng::Vector2 from) { return eng::Mathf::HeadingOf(eng::Vector2{} - from); }

void SinWave::OnEnable() { listCount = enemyNum; }

void SinWave::Start() {
    BaseEnemy::Start();
    allowShot = true;
    if (!moving) StartCoroutine(SpawnLines());
}

eng::Routine SinWave::SpawnLines() {
    moving = true;
    co_await eng::WaitWhile([this] { return Paused(); });
    const float angle = AngleToOrigin(transform().position());
    // With wayNum 5 and enemyNum 12 the pauses fall after members 5 and 10; a wayNum of 0 or less
    // makes the whole group one line. An empty group skips the loop, so the modulo never sees a
    // zero.
    const int perLine = wayNum > 0 ? wayNum : enemyNum;
    for (int i = 0; i < enemyNum; ++i) {
        if (Bot* m = SpawnMember({}))
            MoveEnemy(m, enemySpeed, angle, true, waveSpeed, waveRangeSize);
        if ((i + 1) % perLine == 0 && i + 1 < enemyNum && nextLineDelay > 0) co_await WaitForSeconds(nextLineDelay);
    }
    if (!members_.empty())
        if (auto* first = dynamic_cast<SinMover*>(members_.front().Get())) first->SetFirst(true);
    allowCheckDie = true;
    spawned_ = true;
    co_await WaitForSeconds(3.0f);
    allowCheck = true;
    checkFirstEnemy = true;
}

void SinWave::Update() {
    if (allowGetNewPos) {
        allowGetNewPos = false;
        allowCheck = true;
        newPos = RylUtil::GetNewPosition();
    }
    if (SettleMembers()) return;
    if (!Paused())
        for (auto& h : members_)
            if (auto* m = dynamic_cast<SinMover*>(h.Get())) m->UpdateSinMove();
    if (!members_.empty()) {
        if (const Bot* last = members_.back().Get()) lastVisible_ = last->isVisible && !last->destroyed;
        // Both flags must be set: allowShot returns when the last member is out of sight,
        // allowCheck with a new entry point or three seconds after spawning. A line that stays in
        // view therefore does not fire again.
        if (allowCheck && allowShot && lastVisible_) {
            allowShot = false;
            allowCheck = false;
            timeToStartShot = eng::Random::Range(0.2f, 0.5f);
            StartCoroutine(Volley());
        } else if (!lastVisible_) {
            allowShot = true;
        }
    }
    if (checkFirstEnemy)
        for (auto& h : members_) {
            // Repeated each frame, so when the leading mover is destroyed the role passes to the
            // next live one.
            auto* m = dynamic_cast<SinMover*>(h.Get());
            if (!m || h->destroyed) continue;
            m->SetFirst(true);
            break;
        }
}

eng::Routine SinWave::Volley() {
    co_await WaitForSeconds(timeToStartShot);
    // The index and size are read afresh after each wait, so a list that changes between shots
    // leaves no stale iterator, and a member destroyed meanwhile is skipped.
    for (size_t i = 0; i < members_.size(); ++i) {
        auto* e = dynamic_cast<Enemy*>(members_[i].Get());
        if (!e || e->destroyed) continue;
        if (EnemyBulletController* guns = e->enemyBulletController.Get()) guns->Shot();
        co_await WaitForSeconds(timeToNextShot);
    }
}
