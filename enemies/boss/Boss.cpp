/*
 * Carries a boss from its entry to its death and gives the concrete bosses their shared tools for
 * moving, attacking and summoning. Weapon hits pass the shield test in TakeDamage before they cost
 * hit points, and Update compares currentHp with barHp_ to bring the bar in line after other
 * losses. BossDeath reports the wave's end, books the progress and then calls DestroyIt. The
 * summon and attack coroutines test deathRun on each round, which is what ends them.
 */
#include "enemies/boss/Boss.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyHooks.h"
#include "enemies/boss/BossHp.h"
#include "enemies/boss/BulletBossController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "engine/ui/Tween.h"
#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/VibrationController.h"
#include "run/RunState.h"

BossHp* Boss::Bar() const {
    const EnemyController* reg = enemyController.Get();
    if (!reg) reg = EnemyController::Find();
    return reg ? reg->bossHp.Get() : nullptr;
}

void Boss::OnEnable() {
    Bot::OnEnable();
    boss = true;
    // On arrival, so a boss killed before its first frame still entered first.
    if (!entered_) eng::Log::Info(std::string("boss: ") + KindName() + " enter");
    entered_ = true;
}

void Boss::Start() {
    boss = true;
    Bot::Start();
    // A boss can die before its first frame; showing the bar then would leave it up with nothing
    // left to hide it.
    if (deathRun()) return;
    if (BossHp* bar = Bar()) {
        bar->Active();
        bar->SetHp(currentHp, maxHp);
    }
    barHp_ = currentHp;
    LogHp("hp");
}

void Boss::LogHp(const char* what) const {
    if (!eng::Log::Wants(eng::LogLevel::Debug)) return;
    char line[160];
    std::snprintf(line, sizeof line, "boss-hp: %s %s=%.0f/%.0f t=%.0f hits=%d", KindName(), what, currentHp, maxHp,
                  fightTime_, weaponHits_);
    eng::Log::Debug(line);
}

void Boss::Update() {
    Bot::Update();
    fightTime_ += eng::Time::deltaTime();
    // Every 10 s of the fight, so a long fight shows where the damage goes.
    if (fightTime_ >= nextHpLog_ && !destroyed) {
        // Stepping by 10 instead of restarting from the present time keeps the lines on a fixed
        // grid: one logged at 10.02 s is followed by the next at 20 s.
        nextHpLog_ += 10.0f;
        LogHp("hp");
    }
    // Plain losses (drones, laser ticks, contact, skills) skip TakeDamage; the
    // bar still follows them.
    if (!destroyed && currentHp != barHp_) RefreshBar();
}

void Boss::RefreshBar() {
    barHp_ = currentHp;
    if (BossHp* bar = Bar()) bar->SetHp(currentHp, maxHp);
}

void Boss::TakeDamage(Damage hit) {
    if (destroyed) return;
    // A shielded hit returns before the base class sees it, so it costs nothing and does not count
    // in weaponHits_.
    if (BulletBossController* bc = bulletController.Get(); bc && bc->ShieldUp()) return;
    Bot::TakeDamage(hit);
    ++weaponHits_;
    LoseHp(hit);
    // LoseHp may have run the whole death, and by then DestroyIt has hidden the bar.
    if (!destroyed) RefreshBar();
}

void Boss::BossDeath() {
    if (deathRun()) return;
    // Set before any other step, so a further loss during the death cannot count it twice.
    deathRun_ = true;
    eng::Log::Info(std::string("boss: ") + KindName() + " dead");
    LogHp("fight");
    VibrationController::Vibrate(20);
    // Kept before the wave's end is reported, so everything below works with the wave the boss
    // died on, whatever that report sets off.
    currentWave = GameData::GameWave;
    if (EnemyController* reg = enemyController.Get())
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->ReportWaveEnd();
    const bool chapterEnd = currentWave == 40;
    if (chapterEnd) {
        // A scan node count of 4 or less starts again from 0, while 5 or more is kept.
        // HighestChapter rises only when the chapter just played is the highest: playing 2 with 2
        // open gives 3, playing 1 leaves 2.
        AchievementData::ChapterClear += 1;
        if (DailyQuestData::CollectScanNodeInOneRun <= 4) DailyQuestData::CollectScanNodeInOneRun = 0;
        // Completing an earlier chapter again opens nothing new.
        // After the last chapter it stays at 4 (every world cleared).
        if (GameData::Chapter == GameData::HighestChapter && GameData::HighestChapter < 4) GameData::HighestChapter += 1;
    } else {
        GameData::BossKilled += 1;
    }
    // With its counters, in the same frame: a resume goes on from after this boss.
    GameData::BossDeadWave = currentWave;
    DestroyIt();
    // After the death's own effects, so the result panel is the last thing shown.
    if (chapterEnd) CallHook(EnemyHooks::Get().levelComplete);
}

void Boss::DestroyIt() {
    if (destroyed) return;
    if (BossHp* bar = Bar()) bar->Hide();
    Bot::DestroyIt();
}

void Boss::OnDestroy() {
    // A boss that leaves without its death (the run scene torn down) takes its bar along.
    if (!destroyed)
        if (BossHp* bar = Bar()) bar->Hide();
    Bot::OnDestroy();
}

eng::Vector3 Boss::MovePoint(int i) const {
    const EnemyController* reg = enemyController.Get();
    // The bosses' set is the second in the list, so a list with a single set counts as missing.
    if (reg && reg->movePointList.size() > 1) {
        const auto& pts = reg->movePointList[1].movePoint;
        if (i >= 0 && i < static_cast<int>(pts.size()))
            if (const eng::GameObject* p = pts[static_cast<size_t>(i)].Get()) return p->transform().position();
    }
    return {0, 0, 0};
}

bool Boss::At(int point) const {
    const eng::Vector3 p = MovePoint(point), here = transform().position();
    // Only x and y count, with a small tolerance for float rounding; a difference in z does not
    // keep the boss from having arrived.
    return std::fabs(p.x - here.x) < 1e-5f && std::fabs(p.y - here.y) < 1e-5f;
}

void Boss::Glide(eng::Vector3 to) {
    eng::TweenPosition* tw = tweenPosition.Get();
    if (!tw) {
        tw = GetComponent<eng::TweenPosition>();
        if (!tw) {
            tw = gameObject()->AddComponent<eng::TweenPosition>();
            // Duration and easing are set only on a tween created here; one that came with the
            // template keeps its own.
            tw->duration = glideSeconds;
            tw->method = eng::TweenEase::EaseInOut;
        }
        tweenPosition = tw;
    }
    tw->worldSpace = true;
    // Read at each call, so a glide begun in the middle of another continues from the present
    // position without a jump.
    tw->from = transform().position();
    tw->to = to;
    tw->ResetToBeginning();
    tw->PlayForward();
}

void Boss::Attack(int id, std::initializer_list<float> pauses) {
    shotId = id;
    if (BulletBossController* bc = bulletController.Get()) bc->Shot(id);
    // With pauses {2, 3}, id 1 sets 3 s and id 2 leaves timeToNextTurn as it was.
    if (id >= 0 && id < static_cast<int>(pauses.size())) timeToNextTurn = pauses.begin()[id];
}

void Boss::TestSummon(float threshold, int summonId, float interval) {
    if (deathRun() || halfHp || currentHp > maxHp * threshold) return;
    // Latches the start, so later calls do nothing even if hit points rise again. With maxHp 1000
    // and a threshold of 0.5, 501 does not start the summons and 500 does.
    halfHp = true;
    StartCoroutine(SummonCoroutine(summonId, interval));
}

eng::Routine Boss::SummonCoroutine(int summonId, float interval) {
    while (!deathRun()) {
        if (EnemyController* reg = enemyController.Get())
            if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->SpawnChildForBoss(summonId);
        // The first summon comes without a wait. The death is tested again after each wait, so a
        // boss that dies in between calls no more.
        co_await eng::WaitForSeconds(interval);
    }
}

int Boss::DrawPointExceptLast() {
    int i = eng::Random::Range(0, 3);
    // Skips over the last point by shifting: with temp 1 the draws 0, 1, 2 become 0, 2, 3, each
    // equally likely. As temp starts at 0, the first draw never gives point 0.
    if (i >= temp) ++i;
    temp = i;
    return i;
}

bool Boss::Paused() const {
    const RunState* gc = RunState::Current();
    return gc && gc->isPausing;
}

// The table is read through a bare pointer after each suspension, so the caller's array must
// outlive the coroutine; a local array would not do.
eng::Routine Boss::AttackLoop(const float* pauses, int count) {
    while (!deathRun()) {
        co_await eng::WaitWhile([this] { return Paused(); });
        const int id = eng::Random::Range(0, numOfShot);
        shotId = id;
        if (BulletBossController* bc = bulletController.Get()) bc->Shot(id);
        // An id at or past count keeps the pause of the turn before.
        if (id >= 0 && id < count) timeToNextTurn = pauses[id];
        co_await eng::WaitForSeconds(timeToNextTurn);
    }
}

void Boss::RemapReferences(const eng::CloneMap& map) {
    Bot::RemapReferences(map);
    tweenPosition.Remap(map);
    bulletController.Remap(map);
}
