#pragma once
// The 30 run skills as data: the card's name, the announcement text, how
// often the roulette may offer it, its icon, and what taking it does to the
// run (the effects GameController::PowerUp applies, in row order).
#include <array>
#include <span>
#include <string>

namespace skills {

constexpr int kFirstSkill = 1;
constexpr int kLastSkill = 30;
constexpr int kSkillCount = 30;
// Summons a drone: kept in the numbering, never offered, does nothing.
constexpr int kExcludedSkill = 14;

// How many times a run may take a skill from the roulette.
enum class Offer { Repeat, Once, Never };

// What an effect works on: a modifier of GameController, or a call into the
// ship, the scanner or the pulse table.
enum class Target {
    None,
    // float modifiers
    IncreaseHpPercent, BaseCriticalChance, BaseCriticalDamage, Vamparism, SpeedIncrease,
    ExplodeMasterRadius, ExplodeMasterDmg, AvoidPercent, VirtualHpPercent, DamageUpShare,
    ElementalistPercent,
    // int modifiers
    ExtraLife, MineCount,
    // flags
    BulletTime, EnemyExplodeAfterDie, BurningCircuit, CosmicAura, ReflectBotBullet, Rage,
    RelativityField, Warmonger, ThrusterHead, AllowFiringFortress, PulseOverload, RepeatedPulse,
    // calls (amount is the argument where there is one)
    CriticalToBase,      // current critical chance and damage = the bases
    IncreaseHp,          // Unit.IncreaseHp(amount), then the health bar
    SetVirtualHp,        // Unit.SetVirtualHp(the virtualHpPercent total)
    DegreaseScanTime,    // DotScanRun.DegreaseScanTime(amount)
    DamageUp,            // PlayerController.DamageUp(amount)
    InvicibilityCore,    // raises OnInvicibilityCoreChanged
    AddDot,              // DotsController.AddDot
    MineDeploy,          // PlayerController.MineDeploy(the mineCount total)
    OnThrusterHead,      // PlayerMovement.OnThrusterHead
    HyperSpeed,          // PlayerMovement.hyperSpeed on
    ShowVisual,          // shows the ability visual named in `visual`
};

enum class Op { Add, Set, On, Call };

struct Effect {
    Op op = Op::Call;
    Target target = Target::None;
    float amount = 0;
    const char* visual = nullptr;  // ShowVisual only
};

struct SkillInfo {
    int id = 0;
    const char* name = "";
    const char* text = "";
    Offer offer = Offer::Never;
    const char* icon = "";  // sprite name of the icon
    std::array<Effect, 3> effects{};
    int effectCount = 0;

    std::span<const Effect> Effects() const { return {effects.data(), static_cast<size_t>(effectCount)}; }
};

bool IsSkillId(int id);
// The row of an id 1 to 30; nullptr for any other id.
const SkillInfo* FindSkill(int id);
const std::array<SkillInfo, kSkillCount>& AllSkills();

// Times the roulette may hand it out in one run: 1 for "once", 0 for
// "never", no limit (kNoCap) for "repeat".
constexpr int kNoCap = 1 << 30;
int PickCap(int id);

// The card's title and the announcement text; empty for unknown ids.
std::string SkillName(int id);
std::string SkillText(int id);
// The announcement of a support package, index 0 to 7; empty otherwise.
std::string SupportPackageText(int index);

// Checks the table's shape (ids in order, counts, caps); false and logged
// when it is wrong. Run once at start-up.
bool ValidateSkillTable();

}  // namespace skills
