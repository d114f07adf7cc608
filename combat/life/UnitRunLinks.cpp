// Where the ship's life reaches the rest of the run.
#include "combat/life/Unit.h"

#include "foundation/save/Masteries.h"

void Unit::TakeRunReferences() {}
DamageModifiers Unit::RunModifiers() const {
    DamageModifiers m;
    m.masteryReduction = Masteries::Instance ? Masteries::GetMasteriesDmgReduction(1.0f) : 0.0f;
    m.defenderReduce = defenderReduceDmgPercent;
    return m;
}
bool Unit::RunHoldsRage() const { return false; }
void Unit::ApplyRage(float /*percent*/) {}
int Unit::RunExtraLife() const { return 0; }
void Unit::SetRunExtraLife(int /*lives*/) {}
int Unit::RunShipRank() const { return 1; }
void Unit::ResetRageDamage() {}
void Unit::BlockCollisions() {}
void Unit::SetShipBody(bool /*on*/) {}
void Unit::DeathEffects() {}
void Unit::CheckEnd() {}
void Unit::GiveCoins(float /*amount*/) {}
void Unit::AddLevelExp(float /*exp*/) {}
void Unit::ShowNumber(float /*amount*/, bool /*isDamage*/) {}
