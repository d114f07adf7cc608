/*
 * Runs the waves from the saved wave number. Start and CheckWave each launch a coroutine that
 * waits out a pause, shows the banner and, a second later, opens the wave's budget; Dispatch then
 * brings the package ship, a boss or the first formation. On formation waves Update buys further
 * formations on a timer, each lowering deploymentCost, until nothing is left. EnemyController's
 * Check works on the same state: it arms nextNow while budget remains and reports the wave's end
 * once it is spent.
 */
#include "enemies/EnemySpawner.h"

#include <string>

#include "run/RunState.h"
#include "enemies/Bot.h"
#include "enemies/CappedDraw.h"
#include "enemies/EnemyController.h"
#include "enemies/HalfScreen.h"
#include "enemies/LoadWave.h"
#include "enemies/EnemyHooks.h"
#include "enemies/groups/Enemy006Parent.h"
#include "enemies/groups/Enemy021Parent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"
#include "foundation/save/GameData.h"

namespace {
int SavedWave() { return waves::ClampWave(GameData::GameWave); }
int SavedChapter() { return waves::ClampChapter(GameData::Chapter); }
}  // namespace

void EnemySpawner::Start() {
    const eng::Vector2 half = enemies::HalfScreen();
    halfWidth = half.x;
    halfHeight = half.y;
    // The scene's costs are kept aside because OpenWaveBudget overwrites costMin and costMax with
    // each wave's own values.
    base_ = {costMin, costMax, 1.0f};
    problems_ = waves::CheckCampaign(campaign);
    for (const auto& p : problems_) eng::Log::Warning("waves: " + p);
    if (!testMode && !tutorial) StartCoroutine(LoadFirstWave());
}

bool EnemySpawner::Paused() const {
    const RunState* gc = RunState::Current();
    // Without a run state nothing counts as paused, so the coroutines go on in a bare scene.
    return gc && gc->isPausing;
}

void EnemySpawner::AdvanceWave(int next, EnemyController* registry) {
    // Set before CheckWave, whose coroutine reads the wave back from the save; without a registry
    // only this number changes.
    GameData::GameWave = next;
    if (!registry) return;
    registry->endWave = false;
    if (EnemySpawner* spawner = registry->enemySpawner.Get()) spawner->CheckWave();
}

void EnemySpawner::CheckWave() {
    if (testMode || tutorial) return;
    StartCoroutine(CheckWaveCoroutine());
}

eng::Routine EnemySpawner::LoadFirstWave() {
    co_await eng::WaitWhile([this] { return Paused(); });
    BeginWave(SavedWave());
    co_await eng::WaitForSeconds(1.0f);
    OpenWaveBudget(true);
}

eng::Routine EnemySpawner::CheckWaveCoroutine() {
    while (CallHook(EnemyHooks::Get().completeGame)) co_await eng::NextFrame{};
    GameData::NodePreviousWave = GameData::Node.Get();
    // Nothing left over from the wave before (a boss or package wave leaves its
    // timer armed) may bring a formation before this wave's banner.
    nextNow = false;
    allowCount = false;
    timeCount = 0.0f;
    // The timer is shut before this wait, not after it, because Update ignores the pause flag and
    // could otherwise bring a formation during the pause.
    co_await eng::WaitWhile([this] { return Paused(); });
    BeginWave(SavedWave());
    co_await eng::WaitForSeconds(1.0f);
    OpenWaveBudget(false);
}

void EnemySpawner::OpenWaveBudget(bool firstWave) {
    currentWave = SavedWave();
    currentChapter = SavedChapter();
    if (firstWave) chapterPercent = waves::ChapterFactor(currentChapter);
    // The members still hold the last wave's budget here, which is what NextWaveBudget grows from.
    waves::Budget b{costMin, costMax, percent};
    // With no budget loaded yet there is nothing to grow, so a wave opened through CheckWave also
    // starts from base_ in that case.
    if (firstWave || !budgetLoaded_) b = waves::FirstWaveBudget(base_.costMin, base_.costMax, currentChapter, currentWave);
    else b = waves::NextWaveBudget(b, currentChapter, currentWave);
    costMin = b.costMin;
    costMax = b.costMax;
    percent = b.percent;
    budgetLoaded_ = true;
    // The wave's purse, drawn between the two costs. It has to be set before Dispatch, which
    // clears it on package and boss waves and spends from it on formation waves.
    deploymentCost = eng::Random::Range(costMin, costMax);
    Dispatch();
}

void EnemySpawner::BeginWave(int w) {
    if (WaveController* banner = waveController.Get()) banner->Show();
    eng::Log::Info("wave: " + std::to_string(w) + " start kind=" + waves::KindName(waves::KindOf(w)));
}

void EnemySpawner::ReportWaveEnd() {
    const int w = SavedWave();
    // Several paths can report the same end, so a repeat is dropped; Dispatch clears the mark when
    // a wave opens.
    if (waveEnded_ == w) return;
    waveEnded_ = w;
    eng::Log::Info("wave: " + std::to_string(w) + " end");
}

const WaveData* EnemySpawner::CurrentList() const {
    const WaveData* list = waves::FindWave(campaign, currentChapter, currentWave);
    // The stored chapter counts from 0 and the log from 1, so chapter 0 is written as 1. Callers
    // must cope with the null this returns.
    if (!list) eng::Log::Warning("waves: no list for chapter " + std::to_string(currentChapter + 1) + " wave " +
                                 std::to_string(currentWave));
    return list;
}

void EnemySpawner::Dispatch() {
    waveEnded_ = 0;
    const int w = currentWave;
    RunState* gc = RunState::Current();
    switch (waves::KindOf(w)) {
        case waves::WaveKind::Package: {
            if (gc)
                if (eng::TweenPosition* tw = gc->angleShipTweenPosition.Get()) {
                    tw->gameObject()->SetActive(true);
                    tw->ResetToBeginning();
                    tw->PlayForward();
                }
            CallHook(EnemyHooks::Get().stopScanner);
            // The package wave's budget is never spent.
            deploymentCost = 0.0f;
            CallHook(EnemyHooks::Get().packageWaveStarted);
            break;
        }
        case waves::WaveKind::Boss: {
            // The saved mark equals this wave only when its boss is already dead, so no second
            // boss is sent.
            if (GameData::BossDeadWave == w) {
                GoOnAfterBoss(w);
                CallHook(EnemyHooks::Get().allowScanRun);
                break;
            }
            const WaveData* list = CurrentList();
            // A boss wave's list carries the boss id in the formationId of its first entry; a
            // missing or empty list gives 0, which the range test below turns into boss 1.
            int bossId = list && !list->formationInfos.empty() ? list->formationInfos[0].formationId : 0;
            if (bossId < 1 || bossId > 8) {
                eng::Log::Warning("waves: boss id " + std::to_string(bossId) + " on wave " + std::to_string(w) +
                                  " is not 1..8; boss 1 comes instead");
                bossId = 1;
            }
            deploymentCost = 0.0f;
            StartCoroutine(SpawnBoss(bossId));
            CallHook(EnemyHooks::Get().allowScanRun);
            break;
        }
        case waves::WaveKind::Formations:
            SpawnFromWave();
            CallHook(EnemyHooks::Get().allowScanRun);
            break;
    }
}

void EnemySpawner::GoOnAfterBoss(int w) {
    // Its boss died before the run was left: neither fought nor paid again.
    eng::Log::Info("boss: wave " + std::to_string(w) + "'s boss died before the resume; the run goes on");
    deploymentCost = 0.0f;
    ReportWaveEnd();
    // Wave 40 completes the chapter and has no gift. On wave 20 a GiftTakenWave of 10 still opens
    // the gift panel, while 20 means it was taken, so the portal comes at once.
    if (w == 40) {
        CallHook(EnemyHooks::Get().levelComplete);
    } else if (GameData::GiftTakenWave != w) {
        CallHook(EnemyHooks::Get().specialGift);
    } else {
        if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
        if (EnemyController* reg = enemyController.Get()) reg->endWave = true;
    }
}

void EnemySpawner::SpawnFromWave() {
    const WaveData* list = CurrentList();
    const int n = list ? static_cast<int>(list->formationInfos.size()) : 0;
    if (n > 0) {
        const int drawn = eng::Random::Range(0, n);
        for (int k = 0; k < n; ++k) {
            // Starts at the drawn entry and wraps around, trying each entry once: with n = 4 and
            // drawn = 3 the order is 3, 0, 1, 2.
            const int id = list->formationInfos[(drawn + k) % n].formationId;
            if (formations::Find(id)) {
                SpawnNew(id);
                return;
            }
            eng::Log::Warning("waves: formation " + std::to_string(id) + " has no row; taking the next");
        }
    }
    // Nothing spawnable: the wave ends instead of waiting on its budget.
    eng::Log::Warning("waves: wave " + std::to_string(currentWave) + " has no formation to spawn");
    // Cleared before the signal is raised: with budget left, Check would arm nextNow and call for
    // another formation instead of ending the wave.
    deploymentCost = 0.0f;
    if (EnemyController* reg = enemyController.Get()) reg->IsAllEnemyDead();
}

void EnemySpawner::Update() {
    if (testMode || tutorial) return;
    // Returning here also leaves nextNow untouched, so a request made while the count is shut is
    // kept until it opens.
    if (!allowCount || deploymentCost <= 0.0f || SavedWave() % 5 == 0) return;
    // The run's pause flag does not hold formations back; only the time scale does.
    timeCount += eng::Time::deltaTime();
    if (timeCount >= timeToNextSpawn) {
        // Shut until SpawnNext opens it again a second after the spawn, so a timeToNextSpawn of 6
        // gives about 7 seconds between formations.
        allowCount = false;
        timeCount = 0.0f;
        SpawnFromWave();
    }
    if (nextNow) {
        nextNow = false;
        // Fills the timer instead of spawning here; the test above has already run, so the
        // formation comes on the next frame that passes it.
        timeCount = timeToNextSpawn;
    }
}

void EnemySpawner::SpawnNew(int formationId) {
    const formations::Row* row = formations::Find(formationId);
    if (!row) {
        eng::Log::Warning("spawn: formation " + std::to_string(formationId) + " has no row");
        return;
    }
    const formations::Plan plan = formations::Draw(*row, percent);
    // The two random members change only when the row really leaves a choice; otherwise they keep
    // the values of an earlier draw.
    if (row->place == formations::Place::Group) randomSpawnPoint = plan.group;
    if (row->nMin != row->nMax) randomAmount = plan.count;
    Place(plan, formationId);
    timeToNextSpawn = plan.timeToNextSpawn;
    // May fall below zero: 3 left less a cost of 5 gives -2. Update and Check both treat that as
    // spent, so the last formation comes whole.
    deploymentCost -= static_cast<float>(plan.deducted);
    resourceConsumption = plan.resourceConsumption;
    // Every spawned formation has to start this, or the count stays shut and the wave's remaining
    // budget is never used.
    StartCoroutine(SpawnNext());
}

eng::GameObject* EnemySpawner::Spawn(int tmpl, eng::Vector3 at, float rotation, int formationId) {
    // An index outside the list and an empty slot both end as null and are reported together
    // below.
    const eng::GameObject* t =
        tmpl >= 0 && tmpl < static_cast<int>(botPrefabs.size()) ? botPrefabs[tmpl].Get() : nullptr;
    EnemyController* reg = enemyController.Get();
    if (!t || !reg) {
        eng::Log::Warning("spawn: no template " + std::to_string(tmpl) + " or no registry");
        return nullptr;
    }
    eng::GameObject* go = reg->GetEnemy(t, at, rotation);
    // A negative formationId mutes the line, which Place uses after its first unit and boss
    // summons use throughout.
    if (go && formationId >= 0 && eng::Log::Level() <= eng::LogLevel::Debug) {
        const Bot* bot = go->GetComponentInChildren<Bot>();
        eng::Log::Debug(std::string("spawn: ") + (bot ? bot->KindName() : go->name.c_str()) +
                        " formation=" + std::to_string(formationId));
    }
    return go;
}

void EnemySpawner::Place(const formations::Plan& plan, int formationId) {
    const formations::Row& row = *plan.row;
    const SpawnPointInfo* group = nullptr;
    if (row.place == formations::Place::Group) {
        if (plan.group >= 0 && plan.group < static_cast<int>(spawnPointList.size()))
            group = &spawnPointList[plan.group];
        if (!group || static_cast<int>(group->spawnPoints.size()) < plan.count)
            eng::Log::Warning("spawn: group " + std::to_string(plan.group) + " holds too few points for formation " +
                              std::to_string(formationId) + "; the rest come on the ring");
    }
    int logged = formationId;
    for (int k = 0; k < plan.count; ++k) {
        eng::Vector3 at;
        float rot = 0.0f;
        // Null for a row without a group, for an index past the group's points and for an empty
        // handle. With 5 units and 3 points, units 0 to 2 take the points and units 3 and 4 come
        // on the ring.
        const eng::GameObject* point =
            group && k < static_cast<int>(group->spawnPoints.size()) ? group->spawnPoints[k].Get() : nullptr;
        if (point) {
            at = point->transform().position();
            rot = point->transform().rotation();
        } else if (row.place == formations::Place::Screen) {
            // Keeps 1 unit from each edge: a halfWidth of 10 gives x between -9 and 9.
            at = eng::Vector3(eng::Random::Range(1 - halfWidth, halfWidth - 1), eng::Random::Range(1 - halfHeight, halfHeight - 1), 0);
        } else {
            at = GetSpawnPos();
        }
        eng::GameObject* go = Spawn(row.tmpl, at, rot, logged);
        logged = -1;  // one spawn line per formation
        // The carrier is set up before the Bot lookup, because a group without a Bot leaves this
        // pass at the continue below.
        if (go && row.setup == formations::Setup::CornerGroups) SetUpCornerGroup(*go, k);
        if (go && row.setup == formations::Setup::BlockGroups) SetUpBlockGroup(*go, k);
        Bot* bot = go ? go->GetComponentInChildren<Bot>() : nullptr;
        if (!bot) continue;
        switch (row.setup) {
            case formations::Setup::TutorialPulse:
                if (tutorial) bot->allowSpawnPulse = true;
                break;
            case formations::Setup::CornerGroups:
                // The k-th corner group's timings; its corner flag is set on the group once it exists.
                bot->timeToShot = 2.0f + 2.0f * k;
                // Falls as timeToShot rises: k = 0 to 3 gives 8, 6, 4, 2 against 2, 4, 6, 8.
                bot->timeToNextTurn = 8.0f - 2.0f * k;
                break;
            case formations::Setup::BlockGroups:
            case formations::Setup::None:
                break;
        }
    }
}

void EnemySpawner::SpawnChildForBoss(int bossId) {
    const formations::Summon* s = formations::FindSummon(bossId);
    if (!s) return;
    // The upper bound is raised by one so that nMax itself can be drawn: 2 to 4 asks for Range(2,
    // 5). Equal bounds skip the draw.
    const int n = s->nMin >= s->nMax ? s->nMin : eng::Random::Range(s->nMin, s->nMax + 1);
    if (s->nMin != s->nMax) randomAmount = n;
    for (int k = 0; k < n; ++k) {
        eng::Vector3 at;
        float rot = 0.0f;
        const eng::GameObject* point = nullptr;
        if (s->place == formations::Place::Group && s->group < static_cast<int>(spawnPointList.size()) &&
            k < static_cast<int>(spawnPointList[s->group].spawnPoints.size()))
            point = spawnPointList[s->group].spawnPoints[k].Get();
        if (point) {
            at = point->transform().position();
            // Boss summon 0 stands on its points with identity rotation.
            rot = bossId == 0 ? 0.0f : point->transform().rotation();
        } else {
            at = GetSpawnPos();
        }
        // Summons go through the registry like other enemies, so they hold the wave open, but they
        // take nothing from deploymentCost.
        eng::GameObject* go = Spawn(s->tmpl, at, rot, -1);
        // The index is fixed at 0, so every summoned group gets the first corner's flag and the
        // same 2 and 8 second timings set below.
        if (go && s->setup == formations::Setup::CornerGroups) SetUpCornerGroup(*go, 0);
        Bot* bot = go ? go->GetComponentInChildren<Bot>() : nullptr;
        if (bot && s->setup == formations::Setup::CornerGroups) {
            bot->timeToShot = 2.0f;
            bot->timeToNextTurn = 8.0f;
        }
    }
}

void EnemySpawner::SetUpCornerGroup(eng::GameObject& go, int k) {
    auto* ring = go.GetComponent<Enemy006Parent>();
    if (!ring) return;
    // Needs k from 0 to 3: the four flags cover just those, and at k = 4 timeToNextTurn would
    // already be 0.
    ring->timeToShot = 2.0f + 2.0f * static_cast<float>(k);
    ring->timeToNextTurn = 8.0f - 2.0f * static_cast<float>(k);
    ring->first = k == 0;
    ring->second = k == 1;
    ring->third = k == 2;
    ring->fourth = k == 3;
}

void EnemySpawner::SetUpBlockGroup(eng::GameObject& go, int k) {
    auto* block = go.GetComponent<Enemy021Parent>();
    if (!block) return;
    // All three flags are written, true or false, so a group taken from the pool again does not
    // keep an earlier place.
    block->first = k == 0;
    block->second = k == 1;
    block->third = k == 2;
}

eng::Vector2 EnemySpawner::GetSpawnPos() {
    // With halfWidth 10 and spawnOffset 8, x is drawn between -18 and 18. This rectangle also
    // covers the screen, so the draw alone does not keep a point outside it; the centre and the
    // distance 24 are handed to DrawFarFrom for that.
    const float w = halfWidth + spawnOffset;
    const float h = halfHeight + spawnOffset;
    auto draw = [w, h] { return eng::Vector2{eng::Random::Range(-w, w), eng::Random::Range(-h, h)}; };
    spawnPosition = enemies::DrawFarFrom(draw, {0, 0}, 24.0f, "spawn ring").point;
    return spawnPosition;
}

eng::Routine EnemySpawner::SpawnBoss(int bossId) {
    co_await eng::WaitWhile([this] { return Paused(); });
    // Above the top edge: with halfHeight 12 a boss enters at 17, and boss 7 at 22.
    const float y = halfHeight + (bossId == 7 ? 10.0f : 5.0f);
    // Boss templates follow the formations' 0 to 25, so boss 1 is 26 and boss 8 is 33.
    const int index = 25 + bossId;
    const eng::GameObject* t =
        index < static_cast<int>(botPrefabs.size()) ? botPrefabs[index].Get() : nullptr;
    EnemyController* reg = enemyController.Get();
    if (!t || !reg) {
        eng::Log::Warning("spawn: no template for boss " + std::to_string(bossId));
        co_return;
    }
    // Asks the registry directly, since the template is already resolved; the boss is listed like
    // any other unit and keeps the wave open.
    reg->GetEnemy(t, {0, y, 0}, 0.0f);
}

eng::Routine EnemySpawner::SpawnNext() {
    co_await eng::WaitForSeconds(1.0f);
    // Update left timeCount at 0 after the spawn, so the full timeToNextSpawn runs from here
    // unless nextNow filled it.
    allowCount = true;
}
