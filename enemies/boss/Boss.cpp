#include "enemies/boss/Boss.h"

#include <string>

#include "combat/GameController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/RunLinks.h"
#include "enemies/boss/BossHp.h"
#include "engine/core/Log.h"
#include "foundation/save/AchievementData.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/VibrationController.h"

BossHp* Boss::Bar() const {
    const GameController* gc = gameController.Get();
    if (!gc) gc = GameController::Instance.Get();
    return gc ? gc->bossHp.Get() : nullptr;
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
    if (deathRun()) return;
    if (BossHp* bar = Bar()) {
        bar->Active();
        bar->SetHp(currentHp, maxHp);
    }
    barHp_ = currentHp;
}

void Boss::Update() {
    Bot::Update();
    // Plain losses (drones, laser ticks, contact, skills) skip TakeDamage; the
    // bar still follows them.
    if (!destroyed && currentHp != barHp_) RefreshBar();
}

void Boss::RefreshBar() {
    barHp_ = currentHp;
    if (BossHp* bar = Bar()) bar->SetHp(currentHp, maxHp);
}

void Boss::TakeDamage(float dmg, bool isCritical) {
    if (destroyed) return;
    Bot::TakeDamage(dmg, isCritical);
    LoseHp(dmg);
    if (!destroyed) RefreshBar();
}

void Boss::BossDeath() {
    if (deathRun()) return;
    deathRun_ = true;
    eng::Log::Info(std::string("boss: ") + KindName() + " dead");
    VibrationController::Vibrate(20);
    currentWave = GameData::GameWave;
    if (EnemyController* reg = enemyController.Get())
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->ReportWaveEnd();
    const bool chapterEnd = currentWave == 40;
    if (chapterEnd) {
        AchievementData::ChapterClear += 1;
        if (DailyQuestData::CollectScanNodeInOneRun <= 4) DailyQuestData::CollectScanNodeInOneRun = 0;
        // Completing an earlier chapter again opens nothing new.
        if (GameData::Chapter == GameData::HighestChapter) GameData::HighestChapter += 1;
    } else {
        GameData::BossKilled += 1;
    }
    DestroyIt();
    // After the death's own effects, so the result panel is the last thing shown.
    if (chapterEnd) CallLink(RunLinks::Get().levelComplete);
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
