// Where the ship's life reaches the rest of the run: the run hub's modifiers,
// the ship's weapon and body, the run screen and the bullet registry.
#include "combat/GameController.h"
#include "combat/RunSettings.h"
#include "combat/bullets/RylBulletManager.h"
#include "combat/hud/ShowDamage.h"
#include "combat/level/LevelUI.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "foundation/sound/CameraShake.h"

namespace {
// These three are looked up on every call and may be null, so each caller checks before use and a
// scene without them falls back to doing nothing or to neutral values.
GameController* Game() { return GameController::Instance.Get(); }
PlayerController* Ship() { return PlayerController::Instance.Get(); }
GameUIController* Screen() { return GameUIController::Instance.Get(); }
}  // namespace

void Unit::TakeRunReferences() {
    // The flag is copied when the ship is enabled, so a later change to RunSettings::invincible
    // reaches it at the next enable.
    damageOff = RunSettings::invincible;
    if (GameController* g = Game(); g && g->player) player = g->player;
    // The hub's player wins; without one an earlier reference is kept, and this object is the last
    // resort.
    if (!player) player = gameObject();
}

DamageModifiers Unit::RunModifiers() const {
    // Built afresh for each hit, so a skill gained in mid-run counts from the next one. Without a
    // hub its fields keep their defaults.
    DamageModifiers m;
    m.masteryReduction = Masteries::Instance ? Masteries::GetMasteriesDmgReduction(1.0f) : 0.0f;
    m.defenderReduce = defenderReduceDmgPercent;
    if (const GameController* g = Game()) {
        m.cosmicAura = g->cosmicAura;
        m.firingFortress = g->firingFortress;
        m.thrusterHead = g->thrusterHead;
        m.avoidPercent = g->avoidPercent;
    }
    return m;
}

bool Unit::RunHoldsRage() const {
    const GameController* g = Game();
    return g && g->rage;
}

void Unit::ApplyRage(float percent) {
    if (PlayerController* p = Ship()) p->Rage(percent);
}

int Unit::RunExtraLife() const {
    const GameController* g = Game();
    return g ? g->extraLife : 0;
}

void Unit::SetRunExtraLife(int lives) {
    if (GameController* g = Game()) g->extraLife = lives;
}

int Unit::RunShipRank() const {
    const GameController* g = Game();
    return g ? g->mainShipRank : 0;
}

void Unit::ResetRageDamage() {
    if (PlayerController* p = Ship()) p->ResetRageDamage();
}

void Unit::BlockCollisions() {
    PlayerController* p = Ship();
    if (!p) return;
    p->allowCollision = false;
    // The old timer must go first, or it would end the new block early: crashes at 0 s and 1.5 s
    // block collisions until 3.5 s, not 2 s.
    CancelInvoke("AllowCollision");
    Invoke("AllowCollision", 2.0f, [] {
        // The ship is looked up again because it may be gone when the timer fires.
        if (PlayerController* s = PlayerController::Instance.Get()) s->allowCollision = true;
    });
}

void Unit::SetShipBody(bool on) {
    if (PlayerController* p = Ship(); p && p->body) p->body->SetActive(on);
}

void Unit::DeathEffects() {
    GameController* g = Game();
    if (g && g->cameraShake) g->cameraShake->StartShake();
    RylBulletManager::Instance()->RemoveAllBullet();
    // This flag also halts the scanner, since DotScanRun::Running tests it, so no further columns
    // fire.
    if (g) g->isPausing = true;
}

void Unit::CheckEnd() {
    GameUIController* ui = Screen();
    if (!ui) return;
    // A continue is offered only while the counter is zero or below; from 1 upward the run ends as
    // Dead straight away.
    if (GameData::DieCounterCount <= 0) {
        // The continue offer; a scene without one ends the run instead of
        // leaving a dead ship on screen.
        ui->ActiveDieCounter();
        if (ui->diePanel) return;
        eng::Log::Info("ship: no continue offer in this scene");
    }
    ui->LevelComplete(RunResult::Dead);
}

void Unit::GiveCoins(float amount) {
    if (GameUIController* ui = Screen()) ui->GetCoin(amount);
}

void Unit::AddLevelExp(float exp) {
    const GameController* g = Game();
    // The hub's own bar is preferred, then the shared instance. With neither, TakeExp has still
    // added the experience to the stored total.
    LevelUI* bar = g && g->levelUi ? g->levelUi.Get() : LevelUI::Instance.Get();
    if (bar) bar->AddExp(exp);
}

void Unit::ShowNumber(float amount, bool isDamage) {
    if (ShowDamage* numbers = ShowDamage::Instance.Get())
        numbers->OnTakeDamage(amount, transform().position(), isDamage, false, false, false, false, false);
}
