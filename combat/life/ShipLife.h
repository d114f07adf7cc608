#pragma once
// The rules of the main ship's life, without a scene: HP and the shield, the
// order in which a hit or a crash is reduced, protection windows, death with
// the extra life, and the heals. Unit owns one and does the effects around it.
#include <limits>

// What the run holds that changes a hit or a crash, read at the moment of impact.
struct DamageModifiers {
    float masteryReduction = 0;  // share removed by the damage-reduction mastery (hits only)
    bool cosmicAura = false;     // skill 15
    bool firingFortress = false; // skill 26 while it is active
    bool thrusterHead = false;   // skill 24 (crashes only)
    float avoidPercent = 0;      // skill 7 (hits only)
    float defenderReduce = 0;    // Defender drone share
};

struct DamageResult {
    bool ignored = true;      // no damage taken at all (protected, reflecting, dead, off)
    bool shieldTook = false;  // the shield took the whole hit; HP untouched
    float dmg = 0;            // the damage after every reduction (the number shown)
    bool hpChanged = false;   // HP went down (the caller saves it)
};

enum class DeathOutcome { Alive, ExtraLife, Destroyed };

class ShipLife {
public:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();
    static constexpr float kExtraLifeShare = 0.3f;
    static constexpr float kReviveProtection = 2.0f;

    float maxHp = 0, currentHp = 0;
    float currentVirtualHp = 0, maxVirtualHp = 0;
    bool reflector = false;
    bool isReceivedDamage = false;
    // Damage switched off for the whole run (test and soak runs).
    bool damageOff = false;

    // A hit by a bullet or a bomb; `avoidRoll` is a uniform draw in [0, 1].
    DamageResult Hit(float dmg, const DamageModifiers& m, float avoidRoll, double now);
    // The ship touched an enemy: no shield, mastery or avoid roll.
    DamageResult Crash(float dmg, const DamageModifiers& m, double now);
    // Only when HP is gone: uses one extra life if there is one, otherwise the ship is dead.
    DeathOutcome CheckDie(int& extraLife, double now);
    // The continue was taken: full HP and the revival window.
    void Revive(double now);

    bool AcceptsDamage(double now) const;
    bool dead() const { return dead_; }
    // Windows overlap instead of cutting each other short: the latest end wins.
    void ProtectUntil(double until);
    void ProtectFor(float seconds, double now) { ProtectUntil(now + seconds); }
    bool Protected(double now) const { return now < invulnerableUntil_; }
    double invulnerableUntil() const { return invulnerableUntil_; }

    // Heals by an amount, never above maxHp; a destroyed ship is not healed.
    // Returns what was asked for (the number shown), 0 when nothing happened.
    float Heal(float amount);
    // maxHp and currentHp each grow by `share` of the old maxHp.
    void IncreaseHp(float share);
    // maxHp grows by `share` of itself and HP is set to it.
    void FixerIncreaseHp(float share);
    // Shield: capacity grows by share of maxHp and is filled.
    void SetVirtualHp(float share);
    void ResetVirtualHp() { currentVirtualHp = maxVirtualHp; }
    void AddShieldCapacity(float amount) { maxVirtualHp += amount; }
    // Skill 18: the share of rage from the HP lost, at most 0.0075.
    float RagePercent() const;

private:
    bool dead_ = false;
    double invulnerableUntil_ = kNever;
};
