/*
 * Runs the main menu scene: balances, upgrade badges, music muting, the control choice and the
 * prompt to resume a saved run. Awake sets up what does not depend on the slots, and Start fills
 * the labels, subscribes to currency changes and decides whether to show the prompt. From then on
 * each currency event leads through UpdateCoinAndGem to the badges. The two prompt buttons share
 * promptShown_, so the prompt is answered once.
 */
#include "meta/menu/GameMenuController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiSprite.h"
#include "foundation/loading/Loading.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "meta/energy/TimeManager.h"
#include "meta/menu/MenuHooks.h"
#include "services/KZBridge.h"

namespace {
constexpr const char* kGamePlay = "GamePlay";
constexpr float kFlashSeconds = 2.0f;
}  // namespace

void GameMenuController::Awake() {
    // The first controller keeps the role; a later one leaves the handle alone but still runs the
    // rest of its setup.
    if (!Instance) Instance = this;
    if (eng::World* w = eng::World::Current()) w->targetFrameRate = 60;
    SetAudioBg();
    PlayerData::OnMusicChange.AddListener(this, [this] { SetAudioBg(); });
    // Applied at once with what the bridge knows now, and again when its data has been fetched,
    // since the maximum may differ by then.
    EnergyChange();
    if (KZBridge* bridge = KZBridge::instance.Get())
        bridge->BridgeDoneFetchData.AddListener(this, [this] { EnergyChange(); });
}

void GameMenuController::OnEnable() { CheckWarningForMasteriesAndSkill(); }

void GameMenuController::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void GameMenuController::Start() {
    UpdateCoinAndGem();
    PlayerData::OnCoinChanged.AddListener(this, [this] { UpdateCoinAndGem(); });
    PlayerData::OnGemChanged.AddListener(this, [this] { UpdateCoinAndGem(); });

    if (GameData::WatchFreeUpgradeMasteries == 1 && !masteriesSlots.empty()) {
        // One random slot gets the offer. The cast skips a component that does not implement
        // FreeUpgradeSlot, in which case no offer appears this time.
        const int pick = eng::Random::Range(0, static_cast<int>(masteriesSlots.size()));
        if (auto* slot = dynamic_cast<FreeUpgradeSlot*>(masteriesSlots[static_cast<size_t>(pick)].Get()))
            slot->CheckFreeUpgrade();
    }

    // A run that ended in death (or never saved its health) is never resumed.
    if (PlayerData::PlayerHpData <= 0.0f) GameData::NewGame = 1;
    // Taken after the health check, which can still turn a saved run into a new game. With health
    // 0, NewGame becomes 1 and no prompt appears.
    const bool resume = GameData::NewGame != 1;
    if (resume) {
        promptShown_ = true;
        if (bgAlertTweenAlpha) bgAlertTweenAlpha->gameObject()->SetActive(true);
        if (bgAlertTweenAlpha) bgAlertTweenAlpha->PlayForward();
        if (bgAlertTweenScale) bgAlertTweenScale->PlayForward();
    }
    CheckControlSetting();
    if (TimeManager::Instance) TimeManager::Instance->UpdateEnergy();

    eng::Log::Info("menu: start coins=" + std::to_string(PlayerData::Coin.Get()) +
                   " gems=" + std::to_string(PlayerData::Gem.Get()) +
                   " energy=" + std::to_string(PlayerData::Energy.Get()) + "/" +
                   std::to_string(PlayerData::MaxEnergy.Get()) + " resume=" + (resume ? "1" : "0"));
}

void GameMenuController::EnergyChange() {
    if (KZBridge* bridge = KZBridge::instance.Get()) PlayerData::MaxEnergy = bridge->GetMaxEnergy();
}

void GameMenuController::SetAudioBg() {
    if (bgAudioSource) bgAudioSource->mute = PlayerData::Music != 1;
}

void GameMenuController::UpdateCoinAndGem() {
    if (coin) coin->SetText(std::to_string(PlayerData::Coin.Get()));
    if (gem) gem->SetText(std::to_string(PlayerData::Gem.Get()));
    // A balance change can make an upgrade affordable or put it out of reach, so the badges follow
    // the labels.
    CheckWarningForMasteriesAndSkill();
}

void GameMenuController::CheckWarningForMasteriesAndSkill() {
    const Amount coins = PlayerData::Coin, gems = PlayerData::Gem;
    auto evaluate = [&](const std::vector<eng::Handle<eng::Component>>& slots) {
        // The call stands to the left of the "or", so each slot is evaluated even after one has
        // answered true. Swapped round, the slots after the first hit would not be asked.
        bool any = false;
        for (const auto& h : slots)
            if (auto* slot = dynamic_cast<UpgradeBadgeSlot*>(h.Get()))
                any = slot->EvaluateWarning(coins, gems) || any;
        return any;
    };
    const bool masteries = evaluate(masteriesSlotss);
    const bool skills = evaluate(shipButtonSkillSlots);
    if (warningMasteries) warningMasteries->SetActive(masteries);
    if (warningSkill) warningSkill->SetActive(skills);
}

void GameMenuController::WarningResource(bool coinWarning) {
    // Ends a flash still waiting out its two seconds; otherwise its tail would switch off the one
    // started below.
    StopAllCoroutines();
    // A flash cut short must not leave its label coloured.
    for (const auto* t : {&coinTweenColor, &gemTweenColor}) {
        if (!*t) continue;
        (*t)->SetEnabled(false);
        if (auto* w = (*t)->gameObject()->GetComponent<eng::Widget>()) w->SetColor(eng::Color::white());
    }
    StartCoroutine(Flash(coinWarning ? coinTweenColor : gemTweenColor));
}

// The handle is taken by value, so the coroutine holds its own copy while it is suspended.
eng::Routine GameMenuController::Flash(eng::Handle<eng::TweenColor> tween) {
    if (!tween) co_return;
    tween->ResetToBeginning();
    tween->PlayForward();
    co_await eng::WaitForSeconds(kFlashSeconds);
    // The label can be destroyed during the wait, so the handle is tested again before use.
    if (!tween) co_return;
    tween->SetEnabled(false);
    if (auto* w = tween->gameObject()->GetComponent<eng::Widget>()) w->SetColor(eng::Color::white());
}

// Each sprite shows its own state: with leftOn the pair reads LeftOn and RightOff, otherwise
// LeftOff and RightOn.
void GameMenuController::SetSprites(bool leftOn) {
    if (moveOption1)
        if (auto* s = moveOption1->gameObject()->GetComponent<eng::UiSprite>()) s->SetSprite(leftOn ? "LeftOn" : "LeftOff");
    if (moveOption2)
        if (auto* s = moveOption2->gameObject()->GetComponent<eng::UiSprite>()) s->SetSprite(leftOn ? "RightOff" : "RightOn");
}

void GameMenuController::CheckControlSetting() {
    // Control id 0 is the left option; any other value counts as the right one.
    const bool left = PlayerData::PlayerControlId == 0;
    SetSprites(left);
    ChangeMoveOption(left ? 0 : 1);
}

void GameMenuController::OnMoveOption1Button() {
    // Marks the choice as made by the player. CheckControlSetting shows the saved choice without
    // setting this flag.
    PlayerData::PlayerChangeSetting = 1;
    PlayerData::PlayerControlId = 0;
    ChangeMoveOption(0);
    SetSprites(true);
}

void GameMenuController::OnMoveOption2Button() {
    PlayerData::PlayerChangeSetting = 1;
    PlayerData::PlayerControlId = 1;
    ChangeMoveOption(1);
    SetSprites(false);
}

void GameMenuController::ChangeMoveOption(int id) {
    // The chosen option stops taking taps and the other one accepts them: id 0 disables the first
    // and enables the second.
    if (moveOption1) moveOption1->SetInteractable(id != 0);
    if (moveOption2) moveOption2->SetInteractable(id == 0);
}

void GameMenuController::OnConfirmButton() {
    // A second tap, or one after cancel, finds the flag cleared and cannot load the scene twice.
    if (!promptShown_) return;
    promptShown_ = false;
    eng::Log::Info("menu: resume confirm");
    if (Loading* fader = Loading::Instance()) fader->LoadScene(kGamePlay);
}

void GameMenuController::OnCancelButton() {
    if (!promptShown_) return;
    promptShown_ = false;
    eng::Log::Info("menu: resume cancel");
    if (bgAlertTweenAlpha) bgAlertTweenAlpha->PlayReverse();
    if (bgAlertTweenScale) bgAlertTweenScale->PlayReverse();
    // Gives up the saved run, so the next Start does not offer it again.
    GameData::NewGame = 1;
}
