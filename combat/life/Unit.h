#pragma once
// The main ship's life on the ship object: the rules of ShipLife plus what a
// hit, a death and a revival do in the run (numbers, the health bar, saved HP,
// sounds, effects, the end-of-run check).
//
// Damage enters only through TakeDamage and TakeCrashDamage, and both ask
// ShipLife::AcceptsDamage: protection windows (Protect), the reflector, a
// dead ship and the run's invincible flag (RunSettings) all block it there.
#include "combat/life/ShipLife.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "shots/Damage.h"
#include "shots/ShipTarget.h"

class HealthBar;
class TestJoy;
class MoveButton;
class PlayerAbilities;

class Unit : public eng::Behaviour<Unit, ShipTarget>, public ShipLife {
public:
    static inline eng::Handle<Unit> Instance;

    eng::Handle<HealthBar> healthBar;
    eng::Handle<TestJoy> moveJoystick;
    eng::Handle<MoveButton> skillButton;
    eng::Handle<eng::GameObject> player;
    int level = 1;
    float maxExp = 0, currentExp = 0;
    eng::Handle<eng::GameObject> dieFxPrefab;  // template
    eng::Handle<eng::GameObject> dieFx;
    float lostHp = 0, ragePercent = 0;
    float defenderReduceDmgPercent = 0;
    float shadowUpGoldPercent = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void GetHp();
    void UpdateHpBar();
    void TakeDamage(Damage hit) override;
    void TakeCrashDamage(float dmg);
    float OnSkillAvoidDmg(float dmg);
    void CheckDie();
    void CheckEnd();
    void Revival();
    void Rage();
    void OnPackageHeal();
    void SetVirtualHp(float percent);
    void ResetVirtualHp();
    void IncreaseVirtualHp();
    void IncreaseHp(float percent);
    void Vamparism(float percent);
    void Revitalize();
    void Metallicize();
    void TakeExp(float exp);
    void MedicHeal(float percent);
    void FixerIncreaseHp(float percent);

    // No damage for `seconds` from now; overlapping windows keep the latest
    // end. With showCore the invincibility-core visual is shown meanwhile.
    void Protect(float seconds, bool showCore);
    double Now() const;

private:
    void OnWaveChanged();
    void TakeControls();
    void SaveHp();
    void ShowCore(float seconds);
    void SetAbilityList(bool on);
    void SetCoreVisual(bool on);
    eng::Routine MedicLoop(float percent);
    // Where the ship's life reaches the rest of the run.
    void TakeRunReferences();
    DamageModifiers RunModifiers() const;
    bool RunHoldsRage() const;
    void ApplyRage(float percent);
    int RunExtraLife() const;
    void SetRunExtraLife(int lives);
    int RunShipRank() const;
    void ResetRageDamage();
    void BlockCollisions();
    void SetShipBody(bool on);
    // Camera shake, bullets cleared, the run paused.
    void DeathEffects();
    void GiveCoins(float amount);
    void AddLevelExp(float exp);
    void ShowNumber(float amount, bool isDamage);

    eng::Handle<PlayerAbilities> abilities;
    double coreUntil_ = kNever;
    bool coreShown_ = false;
};
