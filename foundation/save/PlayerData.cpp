/*
 * Implements the coin, gem and energy-cap setters and the per-skill state and rank lookups. Coin
 * and gem writes share one helper that stores the amount and then raises two events, a plain one
 * and one carrying the new amount and the change. Skill access goes through a bounds-checked slot
 * lookup, so a bad id never indexes the tables.
 */
#include "foundation/save/PlayerData.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kSkillCount = 8;

// Indexed by skill id, so the order must match the numbers in the keys. Skill 0 alone starts with
// state 1.
std::array<Saved<int>, kSkillCount> g_skillState{{
    {"ShipButtonSkill_0_State", 1},
    {"ShipButtonSkill_1_State", 0},
    {"ShipButtonSkill_2_State", 0},
    {"ShipButtonSkill_3_State", 0},
    {"ShipButtonSkill_4_State", 0},
    {"ShipButtonSkill_5_State", 0},
    {"ShipButtonSkill_6_State", 0},
    {"ShipButtonSkill_7_State", 0},
}};

std::array<Saved<int>, kSkillCount> g_skillRank{{
    {"ShipButtonSkill_0_Rank", 1},
    {"ShipButtonSkill_1_Rank", 1},
    {"ShipButtonSkill_2_Rank", 1},
    {"ShipButtonSkill_3_Rank", 1},
    {"ShipButtonSkill_4_Rank", 1},
    {"ShipButtonSkill_5_Rank", 1},
    {"ShipButtonSkill_6_Rank", 1},
    {"ShipButtonSkill_7_Rank", 1},
}};

Saved<int>* SkillSlot(std::array<Saved<int>, kSkillCount>& table, int skillId) {
    return skillId >= 0 && skillId < kSkillCount ? &table[static_cast<size_t>(skillId)] : nullptr;
}

// Wraps instead of overflowing: only absurd amounts from a damaged store get here.
Amount Difference(Amount now, Amount before) {
    // Unsigned subtraction is defined to wrap, whereas signed overflow would be undefined
    // behaviour.
    return static_cast<Amount>(static_cast<uint64_t>(now) - static_cast<uint64_t>(before));
}

void SetAmountWithEvents(const Saved<Amount>& self, Amount value, eng::Event<>& changed,
                         eng::Event<Amount, Amount>& changedBy) {
    // Must be read before Store, or the difference would come out as 0. Going from 100 to 130
    // raises changedBy with (130, 30); spending 30 of 100 raises it with (70, -30).
    const Amount previous = self.Get();
    self.Store(value);
    changed.Raise();
    changedBy.Raise(value, Difference(value, previous));
}

}  // namespace

void PlayerData::SetCoin(const Saved<Amount>& self, Amount value) {
    SetAmountWithEvents(self, value, OnCoinChanged, OnCoinChange);
}

void PlayerData::SetGem(const Saved<Amount>& self, Amount value) {
    SetAmountWithEvents(self, value, OnGemChanged, OnDiamondChange);
}

void PlayerData::SetMaxEnergy(const Saved<int>& self, int value) {
    // Writing the same cap again does nothing, so it can't be used to refill energy. With 12
    // energy, a cap going from 20 to 30 fills it to 30; with 35 it stays at 35.
    if (value == self.Get()) return;
    self.Store(value);
    // A new cap refills energy below it and never takes away energy held above it.
    if (Energy.Get() < value) Energy = value;
}

int PlayerData::GetShipButtonSkillState(int skillId) {
    Saved<int>* s = SkillSlot(g_skillState, skillId);
    return s ? s->Get() : 0;
}

void PlayerData::SetShipButtonSkillState(int skillId, int value) {
    // An id outside 0..7 is dropped without a log line.
    if (Saved<int>* s = SkillSlot(g_skillState, skillId)) *s = value;
}

int PlayerData::GetShipButtonSkillRank(int skillId) {
    Saved<int>* s = SkillSlot(g_skillRank, skillId);
    // The 0 for a bad id differs from the default rank, which is 1.
    return s ? s->Get() : 0;
}

void PlayerData::SetShipButtonSkillRank(int skillId, int rank) {
    if (Saved<int>* s = SkillSlot(g_skillRank, skillId)) *s = rank;
}
