#pragma once
// The run's shared state: the run's own pause, the run-wide skill modifiers,
// the chosen main ship, and handles to the ship and the scene's controllers
// and templates. Nearly every run component reads it through Instance.
//
// Types of other run components are only declared here; their owners fill
// them in. Every reference is a handle: it reads empty once its target dies.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class AudioSource;
class TweenPosition;
}  // namespace eng
class PlayerController;
class DotScanRun;
class CameraShake;
class PlayerAbilities;
class LevelUI;
class BossHp;
class SelectSkillController;

class GameController : public eng::Behaviour<GameController> {
public:
    static constexpr const char* PlayerTag = "Player";

    // The first GameController that wakes while this is empty.
    static inline eng::Handle<GameController> Instance;

    eng::Handle<PlayerController> playerController;  // taken when enabled
    bool isPausing = false;                         // set on waking
    eng::Handle<eng::GameObject> projectileParent;   // parent of every bullet
    eng::Handle<eng::GameObject> thunderLinePrefab;  // template

    // ---- skill modifiers (the skill-effect table sets them)
    float increaseHpPercent = 0.0f;
    float baseCriticalChance = 0.0f;  // scene
    float criticalChance = 0.0f;      // scene; reset to the base at every column
    float baseCriticalDamage = 0.0f;  // scene
    float criticalDamage = 0.0f;      // scene
    float vamparism = 0.0f;
    float speedIncrease = 0.0f;
    bool bulletTime = false;
    float explodeMasterRadius = 0.0f;
    float explodeMasterDmg = 0.0f;
    float avoidPercent = 0.0f;
    int extraLife = 0;
    bool enemyExplodeAfterDie = false;
    float virtualHpPercent = 0.0f;
    eng::Handle<DotScanRun> dotScanRun;  // scene
    float damageUp = 0.0f;
    bool burningCircuit = false;
    bool cosmicAura = false;
    bool reflectBotBullet = false;
    eng::Event<> OnInvicibilityCoreChanged;
    bool rage = false;
    bool relativityField = false;
    int mineCount = 0;
    float elementalistPercent = 0.0f;
    bool warmonger = false;
    bool thrusterHead = false;
    bool allowFiringFortress = false;
    bool firingFortress = false;
    bool pulseOverload = false;
    bool repeatedPulse = false;

    eng::Handle<eng::GameObject> player;  // the object tagged "Player", taken when enabled
    int mainShipId = 0;                   // read on waking
    int mainShipLevel = 0;
    int mainShipRank = 0;
    eng::Handle<CameraShake> cameraShake;  // scene
    float pulseSpawnPercent = 0.025f;
    eng::Handle<eng::TweenPosition> angleShipTweenPosition;  // scene
    eng::Handle<PlayerAbilities> playerAbilities;             // scene
    eng::Handle<LevelUI> levelUi;                             // scene
    eng::Handle<eng::AudioSource> bgMusic;                    // scene
    eng::Handle<BossHp> bossHp;                               // scene
    int allowSelectSkillCount = 1;
    // The roulette's columns (scene).
    eng::Handle<SelectSkillController> selectSkillControllers[3];
    bool specialGiftRewarded = false;
    bool packageSupportRewarded = false;
    eng::Handle<eng::GameObject> vortexPrefab;
    eng::Handle<eng::GameObject> superNovaPrefab;
    eng::Handle<eng::GameObject> thunderDischargePrefab;
    eng::Handle<eng::GameObject> reflectorPrefab;
    bool sizeUp = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void GetMainShipInfo();
    void SetBgMusic();
    void UpCritical(float criticalChanceBonus, float criticalDmgBonus);
    void SizeUp();
    // The skill-effect table; its rows belong to the skill code.
    void PowerUp(int id);

private:
    eng::Routine SizeUpRoutine();
};
