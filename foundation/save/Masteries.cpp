/*
 * Computes each bonus by pointing the shared GameData::MasteriesId at a mastery and then reading
 * MasteriesLevel, which picks its key by that index. The index stays on the last mastery read, so
 * code that uses MasteriesLevel afterwards must set it again.
 */
#include "foundation/save/Masteries.h"

#include "foundation/save/GameData.h"

namespace {

// These values index the key list of GameData::MasteriesLevel, so both must keep the same order.
enum MasteryId {
    kHp = 0,
    kDamageReduction = 1,
    kIncreaseDamage = 2,
    kIncreaseMoveSpeed = 3,
    kGetMoreCoin = 4,
    kStartPulse = 5,
    kFasterScanner = 6,
    kShieldOnLevelUp = 7,
};

int LevelOf(MasteryId id) {
    GameData::MasteriesId = id;
    return GameData::MasteriesLevel;
}

float Level(MasteryId id) { return static_cast<float>(LevelOf(id)); }

}  // namespace

void Masteries::Awake() {
    if (!Instance) Instance = this;
}

float Masteries::GetMasteriesHp(float baseMaxHp) { return Level(kHp) * 0.03f * baseMaxHp; }

float Masteries::GetMasteriesDmgReduction(float hitDamage) {
    return Level(kDamageReduction) * 0.02f * hitDamage;
}

float Masteries::GetMasteriesIncreaseDmg(float baseDamage) {
    return Level(kIncreaseDamage) * 0.05f * baseDamage;
}

float Masteries::GetMasteriesSpeed(float baseSpeed) {
    // Level 4 with a base speed of 10 gives 4 * 1.5 / 100 * 10 = 0.6.
    return Level(kIncreaseMoveSpeed) * 1.5f / 100.0f * baseSpeed;
}

float Masteries::GetMasteriesCoin(float baseCoin) {
    return Level(kGetMoreCoin) * 2.5f / 100.0f * baseCoin;
}

int Masteries::GetMasteriesPulse() { return LevelOf(kStartPulse); }

float Masteries::GetMasteriesDotScanner(float scanPeriod) {
    return Level(kFasterScanner) * 0.02f * scanPeriod;
}

float Masteries::GetMasteriesShield(float maxHp) { return Level(kShieldOnLevelUp) * 0.01f * maxHp; }
