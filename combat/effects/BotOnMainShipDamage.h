#pragma once
// The main ship's element on an enemy: every weapon hit on the unit (Bot's
// TakeDamage, before the hit's loss) may heal the ship on a kill (water),
// set the unit burning (fire), chain lightning to its neighbours and, at high
// rank, kill it outright (thunder), corrode it and spread on a corrosion kill
// (corrosive), or slow it (ice). Element and rank are read once, when the unit
// starts. Every loss goes through Bot::LoseHp, so a boss killed by a burn,
// corrosion or chain tick runs its boss death, once.
#include "enemies/ElementHook.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "shots/Damage.h"

namespace eng {
class GameObject;
}
class Bot;

class BotOnMainShipDamage : public eng::Behaviour<BotOnMainShipDamage, ElementHook> {
public:
    enum class Status { Normal = 0, OnBurning = 1, OnCorrosive = 2 };

    eng::Handle<Bot> bot;
    int mainShipId = 0;
    int mainShipRank = 1;
    Status status = Status::Normal;
    float dmg = 0.0f;
    eng::Handle<eng::GameObject> fireFxPrefab, poisonFxPrefab, infectionFxPrefab;  // scene
    eng::Handle<eng::GameObject> fireFx, poisonFx;
    // Frost shown while the unit is slowed; a splash at the ship when it heals.
    eng::Handle<eng::GameObject> frostFxPrefab, revitalizeFxPrefab;  // scene
    eng::Handle<eng::GameObject> frostFx;
    bool allowInfection = true;
    float burnTime = 0.5f;
    float stopBurnTime = 0.0f;
    float burnPercent = 0.3f;
    float burnChance = 0.0f, revitalizeChance = 0.0f, slowChance = 0.0f, corrosiveChance = 0.0f;
    float corrosiveTime = 0.0f;
    float stopCorrosiveTime = 0.0f;
    float corrosivePercent = 0.2f;
    float infectionRadius = 5.0f;
    float chainRadius = 5.0f;
    // How long a chain's lightning line shows.
    float chainLineSeconds = 0.2f;

    // The draw every chance is tested against (tests put a fixed one here).
    static inline float (*drawChance)() = &eng::Random::Value;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The element on a unit, if it has one.
    static BotOnMainShipDamage* Of(const Bot* unit);

    // The hook of a weapon hit on the unit, before the hit's loss.
    void OnMainShipDamage(Damage hit) override;
    // Starts (or restarts) corroding this unit; an infection calls it too.
    void PrepareCorrosive();

    void RemapReferences(const eng::CloneMap& map) override;

private:
    void CheckWater(Damage hit);
    void CheckFire();
    void CheckThunder();
    void CheckCorrosive();
    void CheckIce();
    void BurnTick();
    void CorrosiveTick();
    void Infection();
    // Shows (making it once) the status effect parented to the unit.
    void ShowStatusFx(eng::Handle<eng::GameObject>& fx, const eng::Handle<eng::GameObject>& prefab);
    static void HideStatusFx(eng::Handle<eng::GameObject>& fx);
    void Number(Damage loss) const;
};
