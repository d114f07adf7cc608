/*
 * Keeps HP, shield and protection as plain numbers, with the time passed in by the caller. Hit and
 * Crash only subtract, so HP can stand below 0 until CheckDie is called to settle it as an extra
 * life or a death.
 */
#include "combat/life/ShipLife.h"

#include <algorithm>

bool ShipLife::AcceptsDamage(double now) const {
    return !damageOff && !dead_ && !reflector && !Protected(now);
}

void ShipLife::ProtectUntil(double until) { invulnerableUntil_ = std::max(invulnerableUntil_, until); }

DamageResult ShipLife::Hit(float dmg, const DamageModifiers& m, float avoidRoll, double now) {
    DamageResult r;
    if (!AcceptsDamage(now)) return r;
    r.ignored = false;
    // With 5 shield left, a hit of 30 leaves -25 and HP untouched; the next hit then reaches HP.
    if (currentVirtualHp > 0) {
        // The shield takes the whole hit even past what is left.
        currentVirtualHp -= dmg;
        r.shieldTook = true;
        r.dmg = dmg;
        return r;
    }
    // Reductions compound: 100 with mastery 0.1, both skills and defender 0.2 becomes 90, 67.5,
    // 50.625 and 40.5. An avoided hit still counts as received, with 0 damage.
    dmg -= dmg * m.masteryReduction;
    if (m.cosmicAura) dmg *= 0.75f;
    if (m.firingFortress) dmg *= 0.75f;
    if (m.avoidPercent > 0 && avoidRoll <= m.avoidPercent) dmg = 0;
    if (m.defenderReduce > 0) dmg -= dmg * m.defenderReduce;
    currentHp -= dmg;
    isReceivedDamage = true;
    r.dmg = dmg;
    r.hpChanged = true;
    return r;
}

DamageResult ShipLife::Crash(float dmg, const DamageModifiers& m, double now) {
    DamageResult r;
    if (!AcceptsDamage(now)) return r;
    r.ignored = false;
    if (m.cosmicAura) dmg *= 0.7f;
    if (m.firingFortress) dmg *= 0.75f;
    if (m.thrusterHead) dmg *= 0.7f;
    if (m.defenderReduce > 0) dmg -= dmg * m.defenderReduce;
    currentHp -= dmg;
    r.dmg = dmg;
    r.hpChanged = true;
    return r;
}

DeathOutcome ShipLife::CheckDie(int& extraLife, double now) {
    // A ship already dead reports Alive, so Destroyed is returned once per death.
    if (dead_ || currentHp > 0) return DeathOutcome::Alive;
    currentHp = 0;
    if (extraLife > 0) {
        // With 200 maxHp the extra life restores 60 HP.
        currentHp = maxHp * kExtraLifeShare;
        --extraLife;
        ProtectFor(kReviveProtection, now);
        return DeathOutcome::ExtraLife;
    }
    dead_ = true;
    return DeathOutcome::Destroyed;
}

void ShipLife::Revive(double now) {
    dead_ = false;
    currentHp = maxHp;
    ProtectFor(kReviveProtection, now);
}

float ShipLife::Heal(float amount) {
    if (dead_ || amount <= 0) return 0;
    currentHp = std::min(maxHp, currentHp + amount);
    return amount;
}

void ShipLife::IncreaseHp(float share) {
    // Taken before maxHp changes: 50 of 100 with share 0.2 becomes 70 of 120, where
    // FixerIncreaseHp gives 120 of 120.
    const float add = maxHp * share;
    maxHp += add;
    if (!dead_) currentHp += add;
}

void ShipLife::FixerIncreaseHp(float share) {
    maxHp += maxHp * share;
    if (!dead_) currentHp = maxHp;
}

void ShipLife::SetVirtualHp(float share) {
    maxVirtualHp += maxHp * share;
    currentVirtualHp = maxVirtualHp;
}

float ShipLife::RagePercent() const {
    if (maxHp <= 0) return 0;
    return (maxHp - currentHp) / maxHp * 0.0075f;
}
