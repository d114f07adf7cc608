/*
 * Runs two reward panels, the gift and the support package, whose slots draw mostly on one shared
 * list of minor skills. Opening a panel resets its flags and enables its buttons; a tap then
 * passes through the controller's BeginTake, the slot pays in Take, and the controller closes the
 * panel and lets the run go on. A rewarded video can instead pay all slots of a panel in one go,
 * calling Take on each directly. The open_ and done_ flags keep a closed panel from paying on a
 * tap and the closing steps from running twice.
 */
#include "combat/reward/RewardPanels.h"

#include <cmath>

#include "art/ArtBook.h"
#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/life/Unit.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/ship/PlayerController.h"
#include "combat/skills/ShowSkill.h"
#include "combat/ui/GameUIController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/LoadWave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/DailyQuestData.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "services/KZBridge.h"

namespace minor {

// The position in this table is the reward's id. kSkill in IconSprite and the cases in Apply
// follow the same order, so an added or moved entry has to change in all three. An index outside
// 0..kCount-1 gives an empty string.
std::string Name(int index) {
    static const char* const kNames[kCount] = {
        "HP Boost (Minor)",         "Critical Master (Minor)", "Speed Bullet (Minor)", "Explosive Radius (Minor)",
        "Damage Up (Minor)",        "Elementalist (Minor)",    "Speed Up (Minor)",
    };
    return index >= 0 && index < kCount ? kNames[index] : "";
}

std::string IconSprite(int index) {
    static constexpr int kSkill[kCount] = {1, 2, 4, 6, 12, 22, 11};
    return index >= 0 && index < kCount ? art::SkillIconSprite(kSkill[index]) : "";
}

void Apply(int index) {
    GameController* g = GameController::Instance.Get();
    // Without a GameController nothing is applied, not even the HP boost, which itself only needs
    // the Unit.
    if (!g || index < 0 || index >= kCount) return;
    switch (index) {
        case 0:
            if (Unit* u = Unit::Instance.Get()) u->IncreaseHp(0.125f);
            break;
        case 1:
            g->baseCriticalChance += 0.05f;
            g->baseCriticalDamage += 0.2f;
            // The current values are set from the raised base, not raised themselves: with a base
            // chance of 0.10 the current chance becomes 0.15, whatever it was before.
            g->criticalChance = g->baseCriticalChance;
            g->criticalDamage = g->baseCriticalDamage;
            break;
        case 2: g->speedIncrease += 0.15f; break;
        case 3: g->explodeMasterRadius += 0.125f; break;
        case 4:
            if (PlayerController* p = g->playerController.Get()) p->DamageUp(0.15f);
            break;
        case 5: g->elementalistPercent += 0.15f; break;
        case 6:
            if (DotScanRun* s = g->dotScanRun.Get()) s->DegreaseScanTime(0.025f);
            break;
    }
    if (ShowSkill* show = ShowSkill::Instance.Get()) show->Show(index, true);
}

}  // namespace minor

namespace {

void EnableButton(const eng::Handle<eng::Button>& b, bool on) {
    if (eng::Button* button = b.Get()) button->SetInteractable(on);
}

}  // namespace

// ---- gift

int SpecialGiftSlot::CoinFor(int wave, int chapter, float u) {
    // wave / 5 is an integer division, so the amount steps up every five waves. Wave 12 in chapter
    // 1 with u = 45 gives 1.35^2 * 2 * 45 = 164.025, floored to 164 coins.
    return static_cast<int>(std::floor(std::pow(1.35, wave / 5) * std::pow(2.0, chapter) * u));
}

void SpecialGiftSlot::Start() { ChangeReward(); }

// Stores the roll in the slot and shows it at once, so that Take pays exactly what the label
// promised. The coin amount uses the wave and chapter at the time of this roll.
void SpecialGiftSlot::ChangeReward() {
    switch (rewardInfo) {
        case RewardInfo::Coin:
            coin = CoinFor(GameData::GameWave, GameData::Chapter, eng::Random::Range(40.0f, 50.0f));
            if (eng::Label* l = rewardText.Get()) l->SetText(std::to_string(coin));
            break;
        case RewardInfo::Gem:
            gem = eng::Random::Range(1, 4);
            if (eng::Label* l = rewardText.Get()) l->SetText(std::to_string(gem));
            break;
        case RewardInfo::Skill:
            randomSkill = eng::Random::Range(0, minor::kCount);
            if (eng::UiSprite* s = rewardSprite.Get()) s->SetSprite(minor::IconSprite(randomSkill));
            if (eng::Label* l = rewardText.Get()) l->SetText(minor::Name(randomSkill));
            break;
    }
}

// The controller can refuse the tap, and on acceptance it disables the panel's buttons before
// anything is paid. A slot with no controller assigned pays directly.
void SpecialGiftSlot::OnRewardButton() {
    SpecialGiftController* c = specialGiftController.Get();
    if (c && !c->BeginTake(false)) return;
    Take();
}

void SpecialGiftSlot::Take() {
    switch (rewardInfo) {
        case RewardInfo::Coin:
            if (GameUIController* ui = GameUIController::Instance.Get()) ui->GetCoin(static_cast<float>(coin));
            break;
        case RewardInfo::Gem: PlayerData::GemClear += static_cast<Amount>(gem); break;
        case RewardInfo::Skill: minor::Apply(randomSkill); break;
    }
    if (SpecialGiftController* c = specialGiftController.Get()) c->OnDone();
    // The next reward is rolled only after this one is paid; an earlier roll would overwrite the
    // amount or skill that was shown.
    ChangeReward();
}

void SpecialGiftController::Awake() {
    Instance = this;
    if (eng::GameObject* p = panel.Get()) p->SetActive(false);
}

void SpecialGiftController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SpecialGiftController::Show() {
    Invoke("ShowGift", 1.0f, [this] { ShowGift(); });
}

void SpecialGiftController::ShowGift() {
    if (eng::GameObject* p = panel.Get()) p->SetActive(true);
    open_ = true;
    done_ = false;
    claimingAll_ = false;
    SetButtons(true);
}

void SpecialGiftController::SetButtons(bool on) {
    for (auto& s : specialGiftSlots)
        if (s) EnableButton(s->button, on);
    EnableButton(claimAllButton, on);
}

bool SpecialGiftController::BeginTake(bool fromVideo) {
    // A tap counts only while the panel is open and no video claim is running. OnDone clears
    // open_, so a second tap after a paid one is refused. fromVideo skips both tests.
    if (!fromVideo && (!open_ || claimingAll_)) return false;
    SetButtons(false);
    return true;
}

void SpecialGiftController::OnButtonClaimAll() {
    if (!open_ || claimingAll_) return;
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    claimingAll_ = true;
    SetButtons(false);  // no single take while the video plays
    auto failed = MakeBridgeEvent(this, [this] {
        claimingAll_ = false;
        if (open_) SetButtons(true);
    });
    const bool started = bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        if (!open_) return;
        // The first Take already closes the panel through OnDone and clears open_. The loop does
        // not test open_ again, so the remaining slots are still paid, and done_ makes their
        // OnDone calls return early.
        for (auto& s : specialGiftSlots)
            if (s) s->Take();
        claimingAll_ = false;
        if (KZBridge* b = KZBridge::instance.Get()) b->LogCustomEvent("watch_rewardedvideo_bossclaimall");
    }), failed);
    // When the video does not start, the claim is undone here so the single slots can be taken
    // again.
    if (!started) {
        claimingAll_ = false;
        SetButtons(true);
    }
}

void SpecialGiftController::OnDone() {
    open_ = false;
    // Once per opening, whether or not the portal has cleared the run's flag yet.
    if (done_) return;
    // Set before the steps below, which close the panel, call SpawnLoad and set endWave once per
    // opening even when several slots are paid.
    done_ = true;
    if (GameController* g = GameController::Instance.Get()) g->specialGiftRewarded = true;
    GameData::GiftTakenWave = GameData::GameWave.Get();  // a resume is not paid again
    eng::Log::Info("gift: taken");
    if (eng::GameObject* p = panel.Get()) p->SetActive(false);
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
    if (EnemyController* reg = EnemyController::Find()) reg->endWave = true;
}

// ---- package

void PackageSupport::Start() {
    // The heal slot has a fixed label and never rolls a skill at start; the others need a
    // packageId before the panel can offer them.
    if (!packageHeal) ChangePackage();
    else if (eng::Label* l = packageLabel.Get()) l->SetText("Heal");
}

void PackageSupport::ChangePackage() {
    packageId = eng::Random::Range(0, minor::kCount);
    if (eng::Label* l = packageLabel.Get()) l->SetText(minor::Name(packageId));
    if (eng::UiSprite* s = packageSprite.Get()) s->SetSprite(minor::IconSprite(packageId));
}

void PackageSupport::OnButtonPackageSelect() {
    PackageSupportController* c = packageSupportController.Get();
    if (c && !c->BeginTake(false)) return;
    Take();
}

void PackageSupport::Take() {
    if (packageHeal) {
        if (Unit* u = Unit::Instance.Get()) u->OnPackageHeal();
    } else {
        minor::Apply(packageId);
        // The applied skill stays on the slot for another 1.5 s before a new one is rolled. Apply
        // has already run with the old id, so the delay does not affect what was given.
        Invoke("ChangePackage", 1.5f, [this] { ChangePackage(); });
    }
    if (PackageSupportController* c = packageSupportController.Get()) c->Close();
}

void PackageSupportController::Awake() {
    Instance = this;
    if (eng::GameObject* p = panel.Get()) p->SetActive(false);
}

void PackageSupportController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void PackageSupportController::ShowPanel() {
    GameController* g = GameController::Instance.Get();
    if (g) g->packageSupportRewarded = false;
    if (eng::GameObject* p = panel.Get()) p->SetActive(true);
    open_ = true;
    done_ = false;
    takingBoth_ = false;
    SetButtons(true);
    // Rolled anew on each opening: a value at or below takeBothChance shows the button. SetButtons
    // above only makes it respond to taps, so visibility has to be decided separately.
    if (eng::Button* both = takeBothButton.Get()) both->gameObject()->SetActive(eng::Random::Value() <= takeBothChance);
    // The ship waits on the panel.
    if (PlayerMovement* m = PlayerMovement::Instance.Get()) {
        m->ReleaseControls();
        m->moveSpeed = 0;
    }
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->allowMoveControl = false;
}

void PackageSupportController::SetButtons(bool on) {
    for (auto& s : packageSupports)
        if (s) EnableButton(s->packageButton, on);
    EnableButton(takeBothButton, on);
}

bool PackageSupportController::BeginTake(bool fromVideo) {
    if (!fromVideo && (!open_ || takingBoth_)) return false;
    SetButtons(false);
    return true;
}

void PackageSupportController::OnButtonTakeBoth() {
    if (!open_ || takingBoth_) return;
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    takingBoth_ = true;
    SetButtons(false);
    auto failed = MakeBridgeEvent(this, [this] {
        takingBoth_ = false;
        if (open_) SetButtons(true);
    });
    const bool started = bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        if (!open_) return;
        // As with the gift, the first Take closes the panel and the others still pay, because
        // open_ is tested only once, before the loop.
        for (auto& s : packageSupports)
            if (s) s->Take();
        takingBoth_ = false;
    }), failed);
    if (!started) {
        takingBoth_ = false;
        SetButtons(true);
    }
}

// Reached from each slot's Take, so taking both calls it more than once. Only the first call
// passes done_, which keeps the quest count, the wave-end report and the interstitial to one per
// opening.
void PackageSupportController::Close() {
    open_ = false;
    if (done_) return;
    done_ = true;
    if (GameController* g = GameController::Instance.Get()) g->packageSupportRewarded = true;
    eng::Log::Info("package: taken");
    if (eng::GameObject* p = panel.Get()) p->SetActive(false);
    if (LoadWave* lw = LoadWave::Instance.Get()) lw->SpawnLoad({0, 0, 0});
    if (EnemyController* reg = EnemyController::Find())
        if (EnemySpawner* spawner = reg->enemySpawner.Get()) spawner->ReportWaveEnd();
    DailyQuestData::UseAbilities += 1;
    Sound::PlaySound(Sound::SoundData::Click);
    if (eng::Button* both = takeBothButton.Get()) both->gameObject()->SetActive(false);
    // Gives back the move control that ShowPanel took away while the ship waited.
    if (GameUIController* ui = GameUIController::Instance.Get()) ui->allowMoveControl = true;
    if (KZBridge* bridge = KZBridge::instance.Get()) bridge->ShowInterstitial();
}
