#pragma once
// Paces a chapter: at every wave it draws the wave's budget, then brings the
// support-package ship (waves 5, 15, 25, 35), one boss (10, 20, 30, 40) or
// formations bought from the budget one after another on a timer. The wave
// lists are checked when the spawner starts; bad entries are logged and
// passed over so a wave never stalls on them.
#include <vector>

#include "enemies/CampaignData.h"
#include "enemies/FormationTable.h"
#include "enemies/WaveRules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
class EnemyController;
class WaveController;

class EnemySpawner : public eng::Behaviour<EnemySpawner> {
public:
    // One spawn group: its points, from the first on.
    struct SpawnPointInfo {
        std::vector<eng::Handle<eng::GameObject>> spawnPoints;
    };

    bool tutorial = false;  // scene
    eng::Handle<EnemyController> enemyController;  // scene
    bool testMode = false;  // scene
    // 34 templates: 0..25 the formations', 26..33 the bosses 1..8 (scene).
    std::vector<eng::Handle<eng::GameObject>> botPrefabs;
    float spawnOffset = 8.0f;                 // scene
    std::vector<SpawnPointInfo> spawnPointList;  // scene
    float halfWidth = 0.0f, halfHeight = 0.0f;
    eng::Vector2 spawnPosition;
    std::vector<CampaignData> campaign;  // scene
    float timeToNextSpawn = 0.0f;
    int currentWave = 0, currentChapter = 0;
    eng::Handle<WaveController> waveController;  // scene
    float costMin = 20.0f, costMax = 25.0f;
    float deploymentCost = 0.0f;
    float percent = 1.0f;
    float chapterPercent = 1.0f;
    int randomAmount = 0;
    int randomSpawnPoint = 0;
    int resourceConsumption = 0;
    float timeCount = 0.0f;
    bool allowCount = false;
    bool nextNow = false;

    void Start() override;
    void Update() override;

    // The one way a run moves on to wave `next`: "GameWave" becomes it, and
    // with a registry its wave-end flag drops and its spawner starts the wave.
    static void AdvanceWave(int next, EnemyController* registry);
    // Starts the next wave; "GameWave" has been advanced already.
    void CheckWave();
    // Spawns one formation from the table; an id without a row does nothing.
    void SpawnNew(int formationId);
    void SpawnChildForBoss(int bossId);
    eng::Vector2 GetSpawnPos();

    // "wave: W end", once per wave (formation waves here; the boss's death and
    // the package panel for theirs).
    void ReportWaveEnd();
    // Problems found in the wave lists at start (also logged).
    const std::vector<std::string>& campaignProblems() const { return problems_; }

private:
    eng::Routine LoadFirstWave();
    eng::Routine CheckWaveCoroutine();
    eng::Routine SpawnBoss(int bossId);
    eng::Routine SpawnNext();
    void BeginWave(int wave);
    // The saved wave and chapter read, the wave's budget drawn (the first
    // wave's, or one grown from the last) and its first formation dispatched.
    void OpenWaveBudget(bool firstWave);
    void Dispatch();
    // Picks a formation of the wave's list; unknown ids are logged and the
    // next known one is taken; with none the wave's budget is dropped.
    // A resumed boss wave whose boss already died: its gift (when not yet
    // taken), its portal or the chapter's end.
    void GoOnAfterBoss(int wave);
    void SpawnFromWave();
    eng::GameObject* Spawn(int tmpl, eng::Vector3 at, float rotation, int formationId);
    void Place(const formations::Plan& plan, int formationId);
    // The k-th group of formation 18 (and boss summon 1) or 61: its timings
    // and corner flag, set before the group starts.
    void SetUpCornerGroup(eng::GameObject& go, int k);
    void SetUpBlockGroup(eng::GameObject& go, int k);
    const WaveData* CurrentList() const;
    bool Paused() const;

    waves::Budget base_{20.0f, 25.0f, 1.0f};
    bool budgetLoaded_ = false;
    int waveEnded_ = 0;  // the last wave "wave: W end" was logged for
    std::vector<std::string> problems_;
};
