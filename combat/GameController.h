#pragma once
// The run's hub: the run state both sides read (run/RunState.h), the rest of
// the run-wide skill modifiers, and handles to the ship's and the scene's
// controllers and templates. The ship's side reads it through Instance; the
// enemies read only the run state.
//
// Types of other run components are only declared here; their owners fill
// them in. Every reference is a handle: it reads empty once its target dies.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "run/RunState.h"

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
class SelectSkillController;

class GameController : public eng::Behaviour<GameController>, public RunState {
public:
    static constexpr const char* PlayerTag = "Player";

    // The first GameController that wakes while this is empty.
    static inline eng::Handle<GameController> Instance;

    eng::Handle<PlayerController> playerController;  // taken when enabled
    eng::Handle<eng::GameObject> thunderLinePrefab;  // template

    // ---- skill modifiers (the skill-effect table sets them; those the
    // enemies act on are in the run state)
    float increaseHpPercent = 0.0f;
    float baseCriticalChance = 0.0f;  // scene
    float criticalChance = 0.0f;      // scene; reset to the base at every column
    float baseCriticalDamage = 0.0f;  // scene
    float criticalDamage = 0.0f;      // scene
    float speedIncrease = 0.0f;
    bool bulletTime = false;
    float explodeMasterRadius = 0.0f;
    float explodeMasterDmg = 0.0f;
    float avoidPercent = 0.0f;
    int extraLife = 0;
    float virtualHpPercent = 0.0f;
    eng::Handle<DotScanRun> dotScanRun;  // scene
    float damageUp = 0.0f;
    bool burningCircuit = false;
    bool cosmicAura = false;
    eng::Event<> OnInvicibilityCoreChanged;
    bool rage = false;
    int mineCount = 0;
    float elementalistPercent = 0.0f;
    bool allowFiringFortress = false;
    bool firingFortress = false;
    bool pulseOverload = false;
    bool repeatedPulse = false;

    eng::Handle<PlayerAbilities> playerAbilities;             // scene
    eng::Handle<LevelUI> levelUi;                             // scene
    eng::Handle<eng::AudioSource> bgMusic;                    // scene
    int allowSelectSkillCount = 1;
    // The roulette's columns (scene).
    eng::Handle<SelectSkillController> selectSkillControllers[3];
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
