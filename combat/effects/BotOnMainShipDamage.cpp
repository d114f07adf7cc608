/*
 * Turns weapon hits on an enemy into the effects of the ship's element. OnMainShipDamage picks one
 * Check method by mainShipId, which acts at once (heal, chain, kill, slow) or sets status, and
 * Update then plays that status out in ticks until its spell ends. Losses are shown through Number
 * and then taken by LoseHp, which may destroy the unit, so destroyed is tested again before more
 * work is done on it. Start has to run first, as it copies the ship's damage, element and rank.
 */
#include "combat/effects/BotOnMainShipDamage.h"

#include "combat/GameController.h"
#include "combat/effects/ElementRules.h"
#include "combat/effects/ThunderLine.h"
#include "combat/effects/UnitsInReach.h"
#include "combat/hud/ShowDamage.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "enemies/Bot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"

namespace {
// A frame's float sums drift below the mark: 30 frames of 1/60 s are a tick.
constexpr float kSlack = 1e-4f;
constexpr float kTick = 0.5f - kSlack;
// From a zero tick timer at 60 frames a second, corrosion ticks on frames 30, 60 and so on to 180,
// the frame its spell ends: six ticks, or 6 x 0.2 = 1.2 times dmg at the default share.
constexpr float kSpell = 3.0f - kSlack;  // burn and corrosion last this long from the latest hit
// A hit in a crowd chains to dozens of units, and a heavy volley lands dozens
// of hits a frame: every target takes its loss, but only so many lines are
// drawn in one frame, so the bolts cannot pile up by the thousand.
constexpr int kChainLinesPerFrame = 24;
// The statics are shared by all units, so the budget is per frame, not per hit. The post-increment
// lets counts 0 to 23 through and refuses the 25th call.
bool MayDrawChainLine() {
    static uint64_t frame = ~0ull;
    static int drawn = 0;
    const uint64_t now = eng::Time::frameCount();
    if (now != frame) {
        frame = now;
        drawn = 0;
    }
    return drawn++ < kChainLinesPerFrame;
}

// The first time each effect acts, for the run's debug log.
enum class Act { Heal, Ignite, Chain, Circuit, Corrode, Infect, Slow, Count };
void FirstTime(Act a, const char* what) {
    static bool seen[static_cast<int>(Act::Count)] = {};
    bool& s = seen[static_cast<int>(a)];
    if (s) return;
    s = true;
    eng::Log::Debug(std::string("element: ") + what);
}

}  // namespace

BotOnMainShipDamage* BotOnMainShipDamage::Of(const Bot* unit) {
    return unit ? eng::ComponentCast<BotOnMainShipDamage>(unit->botOnMainShipDamage.Get()) : nullptr;
}

void BotOnMainShipDamage::Awake() {
    if (!bot) bot = GetComponent<Bot>();
}

// dmg is a copy too, so a later change in the ship's damage does not reach this unit's ticks.
// Without a controller the fields keep their values, by default Water at rank 1 with no damage.
void BotOnMainShipDamage::Start() {
    if (!bot) bot = GetComponent<Bot>();
    if (PlayerController* pc = PlayerController::Instance.Get()) dmg = pc->baseDamage();
    if (GameController* gc = GameController::Instance.Get()) {
        mainShipId = gc->mainShipId;
        mainShipRank = gc->mainShipRank;
    }
    allowInfection = true;
}

void BotOnMainShipDamage::OnMainShipDamage(Damage hit) {
    const Bot* b = bot.Get();
    if (!b || b->destroyed) return;
    switch (static_cast<element::Kind>(mainShipId)) {
        case element::Kind::Water: CheckWater(hit); break;
        case element::Kind::Fire: CheckFire(); break;
        case element::Kind::Thunder: CheckThunder(); break;
        case element::Kind::Corrosive: CheckCorrosive(); break;
        case element::Kind::Ice: CheckIce(); break;
        default: break;
    }
}

// The hit's loss is still to come, so currentHp is the health before it: with 40 left, a hit of 40
// counts as the kill and one of 39 does not.
void BotOnMainShipDamage::CheckWater(Damage hit) {
    const Bot* b = bot.Get();
    // Only the hit that kills.
    if (hit.amount < b->currentHp) return;
    revitalizeChance = element::RevitalizeChance(mainShipRank);
    if (!element::Passes(drawChance(), revitalizeChance)) return;
    Unit* u = Unit::Instance.Get();
    if (!u) return;
    u->Revitalize();
    FirstTime(Act::Heal, "water heals the ship");
    if (const eng::GameObject* t = revitalizeFxPrefab.Get()) eng::Pool::Spawn(t, u->transform().position(), 0.0f);
}

void BotOnMainShipDamage::CheckFire() {
    burnChance = element::BurnChance(mainShipRank);
    if (!element::Passes(drawChance(), burnChance)) return;
    status = Status::OnBurning;
    FirstTime(Act::Ignite, "fire sets a unit burning");
    ShowStatusFx(fireFx, fireFxPrefab);
    // burnTime keeps its rhythm: a new ignition only extends the burn.
    stopBurnTime = 0.0f;
}

void BotOnMainShipDamage::CheckThunder() {
    Bot* struck = bot.Get();
    const eng::Vector3 from = struck->transform().position();
    // The chain takes its share of the ship's base damage, not of the hit that set it off, and
    // needs no draw.
    const Damage loss{dmg * element::ChainShare(mainShipRank), false, Damage::Element::Thunder};
    {
        UnitsInReach near(struck->zoneOrigin, chainRadius, struck->botLayerMask);
        for (Bot* target : near) {
            // The struck unit (and any other under a hit right now) is skipped.
            if (target->isReceivedDamage || target->destroyed) continue;
            const eng::Vector3 to = target->transform().position();
            if (MayDrawChainLine()) ThunderLine::Create(from, to, chainLineSeconds);
            FirstTime(Act::Chain, "thunder chains to a neighbour");
            Number(loss);
            target->LoseHp(loss);
        }
    }
    // Tested after the chain, whose deaths may have reached the struck unit as well. Bosses take
    // part in the chain but are exempt from the instant kill.
    if (struck->destroyed || struck->boss) return;
    if (!element::Passes(drawChance(), element::RiggedCircuitChance(mainShipRank))) return;
    // The loss is all the health left. KindOf reads critical plus Thunder as the head shot, so
    // StyleDamage gives the words instead of a number.
    const Damage headShot{struck->currentHp, true, Damage::Element::Thunder};
    Number(headShot);
    FirstTime(Act::Circuit, "the rigged circuit kills outright");
    struck->LoseHp(headShot);
}

void BotOnMainShipDamage::CheckCorrosive() {
    corrosiveChance = element::CorrosiveChance(mainShipRank);
    if (!element::Passes(drawChance(), corrosiveChance)) return;
    PrepareCorrosive();
}

// Takes no draw, so Infection can corrode a neighbour for certain. Only the spell restarts;
// corrosiveTime runs on, or hits closer together than half a second would keep putting off the
// tick.
void BotOnMainShipDamage::PrepareCorrosive() {
    status = Status::OnCorrosive;
    FirstTime(Act::Corrode, "corrosion eats a unit");
    ShowStatusFx(poisonFx, poisonFxPrefab);
    stopCorrosiveTime = 0.0f;
}

void BotOnMainShipDamage::CheckIce() {
    slowChance = element::SlowChance(mainShipRank);
    if (!element::Passes(drawChance(), slowChance)) return;
    Bot* b = bot.Get();
    // No timer is kept here: Update takes the frost away once the unit's inSlow is false.
    b->IceSlowCoroutine(3.0f);
    FirstTime(Act::Slow, "ice slows a unit");
    ShowStatusFx(frostFx, frostFxPrefab);
}

void BotOnMainShipDamage::Update() {
    // Has to stay above the Normal return below, because ice leaves status at Normal and its frost
    // would otherwise never be hidden.
    if (eng::GameObject* frost = frostFx.Get(); frost && frost->activeSelf()) {
        const Bot* slowed = bot.Get();
        if (!slowed || !slowed->inSlow) frost->SetActive(false);
    }
    if (status == Status::Normal) return;
    Bot* b = bot.Get();
    if (!b || b->destroyed) return;
    // Scaled time, regardless of the run's pause flag.
    const float dt = eng::Time::deltaTime();
    if (status == Status::OnBurning) {
        burnTime += dt;
        // burnTime starts at 0.5 by default, so the first tick comes on the first Update after
        // ignition. The reset drops any remainder: a frame of 1.2 s gives one tick, not two.
        if (burnTime >= kTick) {
            burnTime = 0.0f;
            BurnTick();
            if (b->destroyed) return;
        }
        stopBurnTime += dt;
        if (stopBurnTime >= kSpell) {
            stopBurnTime = 0.0f;
            status = Status::Normal;
            HideStatusFx(fireFx);
        }
    } else if (status == Status::OnCorrosive) {
        corrosiveTime += dt;
        if (corrosiveTime >= kTick) {
            corrosiveTime = 0.0f;
            CorrosiveTick();
            if (b->destroyed) return;
        }
        stopCorrosiveTime += dt;
        if (stopCorrosiveTime >= kSpell) {
            stopCorrosiveTime = 0.0f;
            status = Status::Normal;
            // Makes the unit eligible for another's infection again.
            b->isBeingPoison = false;
            HideStatusFx(poisonFx);
        }
    }
}

void BotOnMainShipDamage::BurnTick() {
    Bot* b = bot.Get();
    const Damage loss{burnPercent * dmg, false, Damage::Element::Fire};
    Number(loss);
    // The bonus must be in exp before LoseHp runs the death. With a share of 0.5, an exp of 10
    // would become 15; a tick that takes exactly the health left counts as a kill.
    if (b->currentHp - loss.amount <= 0.0f) b->exp += b->exp * element::FireTribute(mainShipRank);
    b->LoseHp(loss);
}

void BotOnMainShipDamage::CorrosiveTick() {
    Bot* b = bot.Get();
    // The mark comes with the first tick, not with PrepareCorrosive, and precedes Infection so
    // that the dying unit is already marked.
    b->isBeingPoison = true;
    const Damage loss{corrosivePercent * dmg, false, Damage::Element::Poison};
    Number(loss);
    // Spreads before LoseHp, while the unit is still in place to search from. Clearing the flag
    // first limits it to one attempt, even at a rank that does not infect.
    if (b->currentHp - loss.amount <= 0.0f && allowInfection) {
        allowInfection = false;
        if (element::Infects(mainShipRank)) Infection();
    }
    b->LoseHp(loss);
}

void BotOnMainShipDamage::Infection() {
    Bot* b = bot.Get();
    if (const eng::GameObject* t = infectionFxPrefab.Get()) eng::Pool::Spawn(t, b->transform().position(), 0.0f);
    UnitsInReach near(b->zoneOrigin, infectionRadius, b->botLayerMask);
    // One of the uncorroded units in reach, uniformly; the dying one is corroded.
    int eligible = 0;
    // Both loops must apply the same test, or pick would count different units. With three
    // eligible and a pick of 1, the first lowers it to 0 and the second is chosen.
    for (Bot* other : near)
        if (!other->isBeingPoison && other != b && Of(other)) ++eligible;
    if (eligible == 0) return;
    int pick = eng::Random::Range(0, eligible);
    for (Bot* other : near) {
        if (other->isBeingPoison || other == b || !Of(other)) continue;
        if (pick-- == 0) {
            FirstTime(Act::Infect, "corrosion spreads to a neighbour");
            Of(other)->PrepareCorrosive();
            return;
        }
    }
}

void BotOnMainShipDamage::ShowStatusFx(eng::Handle<eng::GameObject>& fx, const eng::Handle<eng::GameObject>& prefab) {
    // One effect per unit, shown again on the next ignition rather than made
    // anew; from its pool, to which it goes back when the unit does.
    if (eng::GameObject* live = fx.Get()) {
        if (!live->activeSelf()) live->SetActive(true);
        return;
    }
    if (const eng::GameObject* t = prefab.Get()) {
        fx = eng::Pool::Spawn(t, transform().position(), 0.0f, gameObject());
        if (eng::GameObject* made = fx.Get()) {
            made->transform().localPosition = {0, 0, 0};
            made->transform().localRotation = t->transform().localRotation;
        }
    }
}

// The handle is kept, so ShowStatusFx can switch the same object on again.
void BotOnMainShipDamage::HideStatusFx(eng::Handle<eng::GameObject>& fx) {
    if (eng::GameObject* live = fx.Get()) live->SetActive(false);
}

void BotOnMainShipDamage::Number(Damage loss) const {
    ShowDamage* show = ShowDamage::Instance.Get();
    const Bot* b = bot.Get();
    if (!show || !b) return;
    show->OnTakeDamage(loss, b->transform().position());
}

void BotOnMainShipDamage::RemapReferences(const eng::CloneMap& map) {
    bot.Remap(map);
    fireFx.Remap(map);
    poisonFx.Remap(map);
    frostFx.Remap(map);
}
