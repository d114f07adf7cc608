/*
 * Turns one effect of a skill row into a change of the run. The op picks the route: Add, Set and
 * On look up a field of the game controller by target and write to it, while Call goes to a ship
 * part or an event. A target that does not fit its op finds no field or case and changes nothing.
 * Some calls read totals that earlier effects have raised, so the order in which effects are
 * applied matters.
 */
#include "combat/skills/SkillEffects.h"

#include "combat/GameController.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/life/Unit.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/DotsController.h"
#include "combat/ship/PlayerController.h"
#include "combat/skills/SkillTable.h"
#include "engine/core/GameObject.h"

namespace {

using skills::Effect;
using skills::Op;
using skills::Target;

// The three lookups return the field's address, or nullptr when the target has another type, so a
// caller can try one after another and write only where it matches.
float* FloatField(GameController& g, Target t) {
    switch (t) {
        case Target::IncreaseHpPercent: return &g.increaseHpPercent;
        case Target::BaseCriticalChance: return &g.baseCriticalChance;
        case Target::BaseCriticalDamage: return &g.baseCriticalDamage;
        case Target::Vamparism: return &g.vamparism;
        case Target::SpeedIncrease: return &g.speedIncrease;
        case Target::ExplodeMasterRadius: return &g.explodeMasterRadius;
        case Target::ExplodeMasterDmg: return &g.explodeMasterDmg;
        case Target::AvoidPercent: return &g.avoidPercent;
        case Target::VirtualHpPercent: return &g.virtualHpPercent;
        // Not the same as Target::DamageUp, which is a call into PlayerController; this one only
        // changes the controller's damageUp field.
        case Target::DamageUpShare: return &g.damageUp;
        case Target::ElementalistPercent: return &g.elementalistPercent;
        default: return nullptr;
    }
}

int* IntField(GameController& g, Target t) {
    switch (t) {
        case Target::ExtraLife: return &g.extraLife;
        case Target::MineCount: return &g.mineCount;
        default: return nullptr;
    }
}

bool* Flag(GameController& g, Target t) {
    switch (t) {
        case Target::BulletTime: return &g.bulletTime;
        case Target::EnemyExplodeAfterDie: return &g.enemyExplodeAfterDie;
        case Target::BurningCircuit: return &g.burningCircuit;
        case Target::CosmicAura: return &g.cosmicAura;
        case Target::ReflectBotBullet: return &g.reflectBotBullet;
        case Target::Rage: return &g.rage;
        case Target::RelativityField: return &g.relativityField;
        case Target::Warmonger: return &g.warmonger;
        case Target::ThrusterHead: return &g.thrusterHead;
        case Target::AllowFiringFortress: return &g.allowFiringFortress;
        case Target::PulseOverload: return &g.pulseOverload;
        case Target::RepeatedPulse: return &g.repeatedPulse;
        default: return nullptr;
    }
}

void ShowVisual(GameController& g, const char* name) {
    PlayerAbilities* a = g.playerAbilities.Get();
    if (!a || !name) return;
    // Copied into a string so that == compares the characters; on two const char pointers it would
    // compare addresses.
    const std::string n = name;
    eng::GameObject* visual = n == "burningCircuit"     ? a->burningCircuit.Get()
                              : n == "relativityField"  ? a->relativityField.Get()
                              : n == "repulsiveForce"   ? a->repulsiveForce.Get()
                              : n == "electricalAnomoly" ? a->electricalAnomoly.Get()
                                                         : nullptr;
    if (visual) visual->SetActive(true);
}

void Call(GameController& g, const Effect& e) {
    switch (e.target) {
        case Target::CriticalToBase:
            // Overwrites the current values with the bases, so an effect that raises a base has to
            // be applied before this one, and any temporary difference from the base is lost.
            g.criticalChance = g.baseCriticalChance;
            g.criticalDamage = g.baseCriticalDamage;
            break;
        case Target::IncreaseHp:
            if (Unit* u = Unit::Instance.Get()) u->IncreaseHp(e.amount);
            break;
        case Target::SetVirtualHp:
            // Passes the accumulated total, not e.amount. If a row first adds 10 to a total of 10,
            // the unit is given 20; with the two effects swapped it would be given 10.
            if (Unit* u = Unit::Instance.Get()) u->SetVirtualHp(g.virtualHpPercent);
            break;
        case Target::DegreaseScanTime:
            if (DotScanRun* s = g.dotScanRun.Get()) s->DegreaseScanTime(e.amount);
            break;
        case Target::DamageUp:
            if (PlayerController* p = g.playerController.Get()) p->DamageUp(e.amount);
            break;
        case Target::InvicibilityCore:
            g.OnInvicibilityCoreChanged.Raise();
            break;
        case Target::AddDot:
            if (DotsController* d = DotsController::Instance.Get()) d->AddDot();
            break;
        case Target::MineDeploy:
            if (PlayerController* p = g.playerController.Get()) p->MineDeploy(g.mineCount);
            // Also a running total: mineCount must already include this pick's increase when the
            // call is made.
            break;
        case Target::OnThrusterHead:
            if (PlayerMovement* m = PlayerMovement::Instance.Get()) m->OnThrusterHead();
            break;
        case Target::HyperSpeed:
            if (PlayerMovement* m = PlayerMovement::Instance.Get()) m->hyperSpeed = true;
            break;
        case Target::ShowVisual:
            ShowVisual(g, e.visual);
            break;
        // Modifier and flag targets land here when paired with Op::Call, and nothing happens.
        default:
            break;
    }
}

}  // namespace

void ApplySkillEffect(GameController& g, const skills::Effect& e) {
    switch (e.op) {
        case Op::Add:
            // A target is a float or an int field, never both, so at most one of these two lines
            // writes.
            if (float* f = FloatField(g, e.target)) *f += e.amount;
            // The cast drops the fraction: an amount of 1.0 adds 1, but 0.5 adds nothing.
            if (int* i = IntField(g, e.target)) *i += static_cast<int>(e.amount);
            break;
        case Op::Set:
            // Set replaces the value, so taking the skill again does not stack. It covers float
            // fields only; an int target is left unchanged.
            if (float* f = FloatField(g, e.target)) *f = e.amount;
            break;
        case Op::On:
            // No op clears a flag, so repeating the effect changes nothing.
            if (bool* b = Flag(g, e.target)) *b = true;
            break;
        case Op::Call:
            Call(g, e);
            break;
    }
}
