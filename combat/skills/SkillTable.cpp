/*
 * Holds the data of the 30 run skills: name, text, how often each may be offered, icon and up to
 * three effects for GameController::PowerUp to carry out. Small constexpr builders keep the rows
 * short. Lookups go through FindSkill, which turns an id into index id - 1, so row order and ids
 * have to agree; ValidateSkillTable checks that.
 */
#include "combat/skills/SkillTable.h"

#include "engine/core/Log.h"

namespace skills {
namespace {

using O = Offer;
using T = Target;

// Raises a number by v; taking the skill again adds v again.
constexpr Effect Add(T t, float v) { return {Op::Add, t, v, nullptr}; }
// Overwrites a number, so a repeat leaves it at v.
constexpr Effect Set(T t, float v) { return {Op::Set, t, v, nullptr}; }
constexpr Effect On(T t) { return {Op::On, t, 0, nullptr}; }
// PowerUp passes v on only for IncreaseHp, DegreaseScanTime and DamageUp; the other calls ignore
// it.
constexpr Effect Call(T t, float v = 0) { return {Op::Call, t, v, nullptr}; }
// The string must be one that ShowVisual in GameControllerPowerUp.cpp compares against; a misspelt
// one compiles and shows nothing.
constexpr Effect Show(const char* visual) { return {Op::Call, T::ShowVisual, 0, visual}; }

// n must equal the number of effects written in e. The array has three places whatever is written,
// so only n tells real effects from default ones: skill 4 lists one and passes 1, skill 2 fills
// all three and passes 3. ValidateSkillTable tests n for the range 0 to 3, not against the effects
// listed.
constexpr SkillInfo Row(int id, const char* name, const char* text, Offer offer, const char* icon,
                        std::array<Effect, 3> e, int n) {
    return SkillInfo{id, name, text, offer, icon, e, n};
}

// Order matters inside a row: the calls read the totals the modifiers just reached.
const std::array<SkillInfo, kSkillCount> kSkills = {{
    Row(1, "HP Boost", "Max HP increase!", O::Repeat, "skill_01",
        {Set(T::IncreaseHpPercent, 0.25f), Call(T::IncreaseHp, 0.25f)}, 2),
    Row(2, "Critical Master", "Crit chance and crit damage increased! ", O::Repeat, "skill_02",
        {Add(T::BaseCriticalChance, 0.1f), Add(T::BaseCriticalDamage, 0.4f), Call(T::CriticalToBase)}, 3),
    Row(3, "Heal", "Restores HP when you kill enemies!", O::Repeat, "skill_03",
        {Add(T::Vamparism, 0.0025f)}, 1),
    Row(4, "Speed Bullet", "Increase bullet speed!", O::Repeat, "skill_04",
        {Add(T::SpeedIncrease, 0.3f)}, 1),
    Row(5, "Bullet Time", "Chance to freeze enemies with each hit!", O::Once, "skill_05",
        {On(T::BulletTime)}, 1),
    Row(6, "Explosive Radius", "Increase explosion radius!", O::Repeat, "skill_06",
        {Add(T::ExplodeMasterRadius, 0.25f), Add(T::ExplodeMasterDmg, 0.3f)}, 2),
    Row(7, "Phase", "Chance to dodge enemies attack!", O::Once, "skill_07",
        {Add(T::AvoidPercent, 0.2f)}, 1),
    Row(8, "Another Chance", "You got an extra life!", O::Once, "skill_08",
        {Add(T::ExtraLife, 1)}, 1),
    Row(9, "Annihilate", "Enemies explode when destroyed.", O::Once, "skill_09",
        {On(T::EnemyExplodeAfterDie)}, 1),
    Row(10, "Protective Barrier", "Generate a barrier each wave.", O::Once, "skill_10",
        {Add(T::VirtualHpPercent, 0.25f), Call(T::SetVirtualHp)}, 2),
    Row(11, "Speed Up", "Reduce current scan time.", O::Repeat, "skill_11",
        {Call(T::DegreaseScanTime, 0.05f)}, 1),
    Row(12, "Damage Up", "Increase DMG deal.", O::Repeat, "skill_12",
        {Set(T::DamageUpShare, 0.3f), Call(T::DamageUp, 0.3f)}, 2),
    Row(13, "Burning Circuit", "A fiery ring that burn target in its radius.", O::Once, "skill_13",
        {On(T::BurningCircuit), Show("burningCircuit")}, 2),
    Row(14, "Drone Supporter", "Summon a random drone.", O::Never, "skill_14", {}, 0),
    Row(15, "Cosmic Aura", "Cosmic energy covering you, increase defense", O::Once, "skill_15",
        {On(T::CosmicAura)}, 1),
    Row(16, "Reflect", "Chance to reflect enemies projectiles", O::Once, "skill_16",
        {On(T::ReflectBotBullet)}, 1),
    Row(17, "Invicibility Core", "Become invincible for 2s once in a while", O::Once, "skill_17",
        {Call(T::InvicibilityCore)}, 1),
    Row(18, "Rage", "Lower the HP, higher the DMG", O::Once, "skill_18", {On(T::Rage)}, 1),
    Row(19, "Extra Node", "Received an extra node!", O::Repeat, "skill_19", {Call(T::AddDot)}, 1),
    Row(20, "Relativity Field", "Slow down target in effect field", O::Once, "skill_20",
        {On(T::RelativityField), Show("relativityField")}, 2),
    Row(21, "Mines Deploy", "Deploy explosive mine continuously", O::Repeat, "skill_21",
        {Add(T::MineCount, 1), Call(T::MineDeploy)}, 2),
    Row(22, "Elementalist", "Increase main ship elemental effect", O::Repeat, "skill_22",
        {Add(T::ElementalistPercent, 0.3f)}, 1),
    Row(23, "Warmonger", "Kill enemies continously to get stronger", O::Once, "skill_23",
        {On(T::Warmonger)}, 1),
    Row(24, "Thruster Head", "Increase speed and ship toughness", O::Once, "skill_24",
        {On(T::ThrusterHead), Call(T::OnThrusterHead)}, 2),
    Row(25, "Repulsive Force", "Release a shockwave that push enemies away", O::Once, "skill_25",
        {Show("repulsiveForce")}, 1),
    Row(26, "Firing Fortress", "Stand still increase DMG and defense", O::Once, "skill_26",
        {On(T::AllowFiringFortress)}, 1),
    Row(27, "Electrical Anomoly", "2 electric balls circle around you, deal DMG to enemies", O::Once,
        "skill_27", {Show("electricalAnomoly")}, 1),
    Row(28, "Pulse Overload", "Deal higher DMG with more nodes in one column", O::Once, "skill_28",
        {On(T::PulseOverload)}, 1),
    Row(29, "Repeated Pulse", "Increase attack speed when all column look the same", O::Once, "skill_29",
        {On(T::RepeatedPulse)}, 1),
    Row(30, "Hyperspeed", "Deal more DMG as you speed up", O::Once, "skill_30", {Call(T::HyperSpeed)}, 1),
}};

// Indexed by support package, 0 to 7, not by skill id: index 2 is the bullet speed text, which
// belongs to skill 4 in the table above. SupportPackageText repeats the size 8 in its bound, so
// the two have to change together.
const char* const kPackageTexts[8] = {
    "Max HP increase!",     "Crit chance and crit damage increased! ",
    "Increase bullet speed!", "Increase explosion radius!",
    "Increase DMG deal.",   "Increase main ship elemental effect",
    "Reduce current scan time.", "Restores HP Partially",
};

}  // namespace

bool IsSkillId(int id) { return id >= kFirstSkill && id <= kLastSkill; }

// The pointer leads into the static table, so it stays valid and is not the caller's to free. Id 1
// is index 0; ids 0 and 31 give nullptr.
const SkillInfo* FindSkill(int id) { return IsSkillId(id) ? &kSkills[static_cast<size_t>(id - 1)] : nullptr; }

const std::array<SkillInfo, kSkillCount>& AllSkills() { return kSkills; }

// Derives how many times a run may take the skill from its offer. An unknown id gives 0, the same
// as Never, so IsOfferable rejects both.
int PickCap(int id) {
    const SkillInfo* s = FindSkill(id);
    if (!s) return 0;
    switch (s->offer) {
        case Offer::Repeat: return kNoCap;
        case Offer::Once: return 1;
        case Offer::Never: return 0;
    }
    // Reached only if offer holds a value outside the three cases.
    return 0;
}

std::string SkillName(int id) {
    const SkillInfo* s = FindSkill(id);
    return s ? s->name : "";
}

std::string SkillText(int id) {
    const SkillInfo* s = FindSkill(id);
    return s ? s->text : "";
}

std::string SupportPackageText(int index) { return index >= 0 && index < 8 ? kPackageTexts[index] : ""; }

// Logs each problem and goes on instead of stopping at the first, so one call reports all the
// malformed rows.
bool ValidateSkillTable() {
    bool ok = true;
    for (size_t i = 0; i < kSkills.size(); ++i) {
        const SkillInfo& s = kSkills[i];
        // Two swapped rows would make FindSkill return the wrong skill, and a count above the
        // array's size would claim effects that do not exist.
        if (s.id != static_cast<int>(i) + 1 || s.effectCount < 0 ||
            s.effectCount > static_cast<int>(s.effects.size())) {
            eng::Log::Error("skill table: row " + std::to_string(i + 1) + " is malformed");
            ok = false;
        }
        // Both sides must agree: this catches another skill marked Never as well as the excluded
        // one not being marked so.
        if ((s.offer == Offer::Never) != (s.id == kExcludedSkill)) {
            eng::Log::Error("skill table: only skill " + std::to_string(kExcludedSkill) +
                            " may be left out of the roulette");
            ok = false;
        }
    }
    return ok;
}

}  // namespace skills
