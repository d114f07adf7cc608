/*
 * Runs the player ship's life within the run: it reads HP from the save, puts hits, crashes and
 * heals through the ShipLife rules it inherits, and adds the saving, bar, numbers and sounds
 * around them. Damage goes from the run hub's modifiers to Hit or Crash, then to SaveHp,
 * UpdateHpBar and CheckDie, which ends in an extra life or in the death sequence and, later,
 * CheckEnd. Experience from stars enters at TakeExp. Whatever changes HP must be followed by
 * UpdateHpBar, since rage is worked out there too.
 */
#include "combat/life/Unit.h"

#include "combat/GameController.h"
#include "combat/RunSettings.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerAbilities.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/hud/ShowDamage.h"
#include "combat/level/LevelUI.h"
#include "combat/life/HealthBar.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/store/Prefs.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/Masteries.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/CameraShake.h"
#include "foundation/sound/Sound.h"
#include "foundation/sound/VibrationController.h"
#include "shots/RylBulletManager.h"

void Unit::Awake() {
    if (!Instance) Instance = this;
    if (!ShipTarget::Instance) ShipTarget::Instance = this;
}

void Unit::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
    if (ShipTarget::Instance.Get() == this) ShipTarget::Instance = nullptr;
}

void Unit::OnEnable() {
    maxExp = GameData::MaxExp;
    level = GameData::PlayerLevel;
    if (level > 1) currentExp = GameData::CurrentExp;
    // Once per enable, not once more for every enable.
    GameData::OnGameWaveChanged.RemoveListeners(this);
    GameData::OnPlayerLevelInGameChanged.RemoveListeners(this);
    GameData::OnGameWaveChanged.AddListener(this, [this] { OnWaveChanged(); });
    GameData::OnPlayerLevelInGameChanged.AddListener(this, [this] { IncreaseVirtualHp(); });
    TakeRunReferences();
    GetHp();
    UpdateHpBar();
}

void Unit::Start() {
    TakeControls();
    GetHp();
    UpdateHpBar();
}

void Unit::Update() {
    if (!moveJoystick || !skillButton) TakeControls();
    if (coreShown_ && Now() >= coreUntil_) {
        coreShown_ = false;
        SetCoreVisual(false);
    }
}

double Unit::Now() const { return eng::World::Current()->time(); }

void Unit::TakeControls() {
    // The set the movement uses, whichever side chose it.
    if (PlayerMovement* m = PlayerMovement::Instance.Get()) {
        moveJoystick = m->ActiveJoystick();
        skillButton = m->ActiveSkillButton();
    }
}

void Unit::GetHp() {
    // The equipped ship is selected first, as MainShipHp is read right after. A new run or wave 1
    // starts with full HP; a later wave resumes with the HP that SaveHp stored.
    GameData::SelectEquippedShip();
    const float shipHp = GameData::MainShipHp;
    maxHp = shipHp + (Masteries::Instance ? Masteries::GetMasteriesHp(shipHp) : 0.0f);
    currentHp = (GameData::NewGame == 1 || GameData::GameWave == 1) ? maxHp
                                                                    : static_cast<float>(PlayerData::PlayerHpData);
}

void Unit::UpdateHpBar() {
    if (HealthBar* bar = healthBar.Get()) bar->SetFillBar(currentHp, maxHp);
    if (RunHoldsRage()) Rage();
}

void Unit::SaveHp() { PlayerData::PlayerHpData = currentHp; }

// Refills the shield for the new wave. The maxHp test keeps a ship whose HP has not been read yet
// from overwriting the saved HP with 0.
void Unit::OnWaveChanged() {
    ShipLife::ResetVirtualHp();
    // A revived ship must not be saved as the dead one it was.
    if (!dead() && maxHp > 0) SaveHp();
}

float Unit::OnSkillAvoidDmg(float dmg) {
    const float avoid = RunModifiers().avoidPercent;
    return eng::Random::Value() <= avoid ? 0.0f : dmg;
}

void Unit::TakeDamage(Damage hit) {
    const DamageModifiers m = RunModifiers();
    const float roll = m.avoidPercent > 0 ? eng::Random::Value() : 1.0f;
    const DamageResult r = Hit(hit.amount, m, roll, Now());
    if (r.ignored) return;
    // HP is untouched when the shield takes the hit, so there is nothing to save or redraw.
    // Otherwise a hit reduced to 0 still refreshes the bar but shows no number.
    if (r.shieldTook) {
        ShowNumber(r.dmg, true);
    } else {
        SaveHp();
        if (r.dmg != 0) ShowNumber(r.dmg, true);
        UpdateHpBar();
    }
    CheckDie();
}

void Unit::TakeCrashDamage(float dmg) {
    // Checked before BlockCollisions, so that a crash the ship does not accept neither switches
    // collisions off nor restarts their 2 s timer.
    if (!AcceptsDamage(Now())) return;
    BlockCollisions();
    const DamageResult r = Crash(dmg, RunModifiers(), Now());
    if (r.ignored) return;
    SaveHp();
    ShowNumber(r.dmg, true);
    UpdateHpBar();
    CheckDie();
}

void Unit::CheckDie() {
    // A ship already dead stops here, so later hits cannot run the death sequence twice.
    if (dead() || currentHp > 0) return;
    // ShipLife::CheckDie changes the count through a reference, so it works on a local copy that
    // is then written back to the hub.
    int lives = RunExtraLife();
    const DeathOutcome o = ShipLife::CheckDie(lives, Now());
    SetRunExtraLife(lives);
    UpdateHpBar();
    if (o == DeathOutcome::ExtraLife) {
        // UpdateHpBar may have applied rage a moment ago. After this reset the second call puts
        // rage back from the current HP, if the run holds it.
        ResetRageDamage();
        UpdateHpBar();
        ShowCore(kReviveProtection);
        DailyQuestData::Revive += 1;
        SaveHp();
        eng::Log::Info("ship: revived by=extra-life");
        return;
    }
    if (o != DeathOutcome::Destroyed) return;
    eng::Log::Info("ship: dead");
    VibrationController::Vibrate(20);
    Sound::PlaySound(Sound::SoundData::PlayerDie);
    if (auto* c = GetComponent<eng::Collider2D>()) c->SetEnabled(false);
    SetAbilityList(false);
    SetShipBody(false);
    if (dieFxPrefab) {
        const eng::Vector3 at = transform().position();
        if (eng::GameObject* fx = eng::InstantiateFor(dieFxPrefab.Get(), at, 0, 1.0f)) dieFx = fx;
    }
    DeathEffects();
    // The 1.5 s leave the death on screen before the continue offer or the end of the run.
    Invoke("CheckEnd", 1.5f, &Unit::CheckEnd);
    if (PlayerMovement* m = PlayerMovement::Instance.Get()) m->ReleaseControls();
}

void Unit::Revival() {
    if (!dead()) return;
    SetAbilityList(true);
    Revive(Now());
    UpdateHpBar();
    ShowCore(kReviveProtection);
    SaveHp();
    eng::Log::Info("ship: revived by=continue");
}

void Unit::Protect(float seconds, bool showCore) {
    ProtectFor(seconds, Now());
    if (showCore) ShowCore(seconds);
}

void Unit::ShowCore(float seconds) {
    // The later end wins: with the core up until 12.0, a 1 s request at 10.5 leaves 12.0 rather
    // than cutting it to 11.5.
    coreUntil_ = std::max(coreUntil_, Now() + seconds);
    if (!coreShown_) {
        coreShown_ = true;
        SetCoreVisual(true);
    }
}

void Unit::Rage() {
    lostHp = maxHp - currentHp;
    ragePercent = RagePercent();
    ApplyRage(ragePercent);
}

void Unit::OnPackageHeal() {
    Heal(maxHp * 0.2f);
    UpdateHpBar();
}

void Unit::SetVirtualHp(float percent) { ShipLife::SetVirtualHp(percent); }
void Unit::ResetVirtualHp() { ShipLife::ResetVirtualHp(); }
// This raises the capacity alone; the added part is filled at the next ResetVirtualHp, such as on
// a wave change.
void Unit::IncreaseVirtualHp() { AddShieldCapacity(Masteries::GetMasteriesShield(maxHp)); }

void Unit::IncreaseHp(float percent) {
    ShipLife::IncreaseHp(percent);
    UpdateHpBar();
}

void Unit::Vamparism(float percent) {
    // The argument is a share, not a percentage: 0.05 with maxHp 1000 asks for 50. Heal returns 0
    // when nothing happened, and then no number appears.
    const float healed = Heal(percent * maxHp);
    UpdateHpBar();
    if (healed > 0) ShowNumber(healed, false);
}

void Unit::Revitalize() {
    const float healed = Heal(maxHp * 0.05f);
    if (healed > 0) ShowNumber(healed, false);
    UpdateHpBar();
}

void Unit::Metallicize() {
    const int rank = RunShipRank();
    // With maxHp 1000, rank 4 adds 20. A rank outside 3 to 5 passes 0, which leaves HP alone but
    // still refreshes the bar.
    const float share = rank == 3 ? 0.01f : rank == 4 ? 0.02f : rank == 5 ? 0.03f : 0.0f;
    IncreaseHp(share);
}

void Unit::TakeExp(float exp) {
    currentExp += exp;
    // The saved total must grow before AddLevelExp, because the level-up it can start subtracts
    // the finished level's requirement from it: 35 saved plus a star of 10 is 45, and a
    // requirement of 40 leaves 5.
    GameData::CurrentExp = GameData::CurrentExp + exp;
    GiveCoins(exp * (1 + shadowUpGoldPercent));
    AddLevelExp(exp);
}

void Unit::MedicHeal(float percent) { StartCoroutine(MedicLoop(percent)); }

eng::Routine Unit::MedicLoop(float percent) {
    // Heals at once and then every second, with no end of its own. Each MedicHeal call starts a
    // further loop, so their heals add up.
    for (;;) {
        Heal(percent * maxHp);
        UpdateHpBar();
        co_await eng::WaitForSeconds(1.0f);
    }
}

void Unit::FixerIncreaseHp(float percent) {
    ShipLife::FixerIncreaseHp(percent);
    UpdateHpBar();
}

void Unit::SetAbilityList(bool on) {
    if (!abilities) abilities = eng::FindObjectOfType<PlayerAbilities>();
    if (PlayerAbilities* a = abilities.Get(); a && a->abilityList) a->abilityList->SetActive(on);
}

void Unit::SetCoreVisual(bool on) {
    if (!abilities) abilities = eng::FindObjectOfType<PlayerAbilities>();
    if (PlayerAbilities* a = abilities.Get(); a && a->invicibilityCore) a->invicibilityCore->SetActive(on);
}

// ---- where the ship's life reaches the rest of the run: the run hub's
// modifiers, the ship's weapon and body, the run screen and the bullet registry

void Unit::TakeRunReferences() {
    damageOff = RunSettings::invincible;
    if (GameController* g = GameController::Instance.Get(); g && g->player) player = g->player;
    if (!player) player = gameObject();
}

DamageModifiers Unit::RunModifiers() const {
    DamageModifiers m;
    // Asking for the reduction on 1.0 damage yields the share itself. Without a hub the skill
    // fields keep their defaults, and just the mastery and Defender shares count.
    m.masteryReduction = Masteries::Instance ? Masteries::GetMasteriesDmgReduction(1.0f) : 0.0f;
    m.defenderReduce = defenderReduceDmgPercent;
    if (const GameController* g = GameController::Instance.Get()) {
        m.cosmicAura = g->cosmicAura;
        m.firingFortress = g->firingFortress;
        m.thrusterHead = g->thrusterHead;
        m.avoidPercent = g->avoidPercent;
    }
    return m;
}

bool Unit::RunHoldsRage() const {
    const GameController* g = GameController::Instance.Get();
    return g && g->rage;
}

void Unit::ApplyRage(float percent) {
    if (PlayerController* p = PlayerController::Instance.Get()) p->Rage(percent);
}

int Unit::RunExtraLife() const {
    const GameController* g = GameController::Instance.Get();
    return g ? g->extraLife : 0;
}

void Unit::SetRunExtraLife(int lives) {
    if (GameController* g = GameController::Instance.Get()) g->extraLife = lives;
}

int Unit::RunShipRank() const {
    const GameController* g = GameController::Instance.Get();
    return g ? g->mainShipRank : 0;
}

void Unit::ResetRageDamage() {
    if (PlayerController* p = PlayerController::Instance.Get()) p->ResetRageDamage();
}

void Unit::BlockCollisions() {
    PlayerController* p = PlayerController::Instance.Get();
    if (!p) return;
    p->allowCollision = false;
    // Dropping the pending call restarts the 2 s: after crashes at 10.0 and 11.5 collisions return
    // at 13.5, where the first timer would have allowed them at 12.0.
    CancelInvoke("AllowCollision");
    Invoke("AllowCollision", 2.0f, [] {
        if (PlayerController* s = PlayerController::Instance.Get()) s->allowCollision = true;
    });
}

void Unit::SetShipBody(bool on) {
    if (PlayerController* p = PlayerController::Instance.Get(); p && p->body) p->body->SetActive(on);
}

void Unit::DeathEffects() {
    GameController* g = GameController::Instance.Get();
    if (g && g->cameraShake) g->cameraShake->StartShake();
    RylBulletManager::Instance()->RemoveAllBullet();
    // Pausing also stops the stars in flight, as StarExp::Update returns while isPausing is set.
    if (g) g->isPausing = true;
}

void Unit::CheckEnd() {
    GameUIController* ui = GameUIController::Instance.Get();
    if (!ui) return;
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
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->GetCoin(amount);
}

void Unit::AddLevelExp(float exp) {
    const GameController* g = GameController::Instance.Get();
    // The hub's own bar comes first; LevelUI::Instance stands in when the hub is missing or has
    // none.
    LevelUI* bar = g && g->levelUi ? g->levelUi.Get() : LevelUI::Instance.Get();
    if (bar) bar->AddExp(exp);
}

void Unit::ShowNumber(float amount, bool isDamage) {
    ShowDamage* numbers = ShowDamage::Instance.Get();
    if (!numbers) return;
    if (isDamage)
        numbers->OnTakeDamage({amount}, transform().position());
    else
        numbers->OnHeal(amount, transform().position());
}
