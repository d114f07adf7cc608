/*
 * Opens and closes the run's overlays by moving three shared switches: the GameController's
 * isPausing, the engine's time scale and allowMoveControl. Start picks the tutorial, new-run or
 * resume path from GameData. A new run goes through the skill pick and the pulse table, and
 * OnTapToContinueButton then opens the controls and makes the run resumable. The ending goes from
 * LevelComplete through an optional rating to ShowRewardComplete, with runEnd_ refusing repeated
 * steps. The player then leaves through OnHomeButton or DoubleReward.
 */
#include "combat/ui/GameUIController.h"

#include <cmath>

#include "combat/GameController.h"
#include "combat/ui/RewardCompleteSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "foundation/loading/Loading.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "services/KZBridge.h"

namespace {

constexpr float kSelectSkillDelay = 0.5f;
constexpr float kRerollChance = 0.2f;
constexpr int kRateRewardGems = 20;

// Opening activates the object and starts from the beginning. Closing does not rewind, so the
// tween runs back from wherever it stands.
void Rewind(eng::Tweener* t, bool forward) {
    if (!t) return;
    if (forward) t->gameObject()->SetActive(true);
    if (forward) t->ResetToBeginning();
    t->Play(forward);
}

// Callers close a panel by swapping the two ends, so the tween is always played forward from a
// freshly set start.
template <class T, class V>
void PlayFromTo(const eng::Handle<T>& h, V from, V to) {
    if (T* t = h.Get()) {
        t->from = from;
        t->to = to;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

}  // namespace

void GameUIController::Awake() {
    // Pausing and the pulse table set the time scale to 0; resetting it here keeps a newly loaded
    // run from starting frozen.
    eng::Time::SetTimeScale(1);
    if (!Instance) Instance = this;
    if (GameData::TutorialPlay != 1) isSelectKillPanel = GameData::NewGame == 1;
}

void GameUIController::Start() {
    // A resumed run shows the coins it has already collected.
    if (coinText) coinText->SetText(eng::FormatNumber(static_cast<double>(PlayerData::CoinClear.Get()), "0"));
    // The tutorial is tested first, so NewGame has no say while it is active.
    if (GameData::TutorialPlay == 1) {
        allowMoveControl = true;
    } else if (GameData::NewGame == 1) {
        NewGame();
        // The controls stay closed until OnTapToContinueButton opens them after the first pick.
        allowMoveControl = false;
    } else {
        LoadData();
        allowMoveControl = true;
    }
}

void GameUIController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GameUIController::NewGame() {
    // Set before the delayed call, because SelectSkillTable reads it to decide whether to open the
    // pulse table directly.
    startNewLevel = true;
    Invoke("SelectSkillTable", kSelectSkillDelay, &GameUIController::SelectSkillTable);
}

void GameUIController::LoadData() {
    // Has to be cleared first: OfferOwedPick refuses while a new run's first pick is under way.
    startNewLevel = false;
    // A level saved before its pick (a quit in between) still owes that pick.
    if (OfferOwedPick())
        SetRunPause(true);
    else
        SetRunPause(false);
}

// Only schedules the panel and leaves SkillPicksOwed as it is. The panel opens half a second
// later, which is why LoadData pauses the run at once on a true result.
bool GameUIController::OfferOwedPick() {
    if (startNewLevel || GameData::SkillPicksOwed <= 0) return false;
    Invoke("SelectSkillTable", kSelectSkillDelay, &GameUIController::SelectSkillTable);
    return true;
}

// Uses the main camera when none is assigned, and gives 0 when there is neither, so callers must
// cope with a zero size.
float GameUIController::GetHalfScreenHeight() const {
    const eng::Camera* cam = camera ? camera.Get() : eng::Camera::main();
    return cam ? cam->HalfHeight() : 0.0f;
}

float GameUIController::GetHalfScreenWidth() const {
    const eng::Camera* cam = camera ? camera.Get() : eng::Camera::main();
    return cam ? cam->HalfWidth() : 0.0f;
}

void GameUIController::CenterOn(const eng::Handle<eng::GameObject>& panel) {
    if (uIVertical && panel) uIVertical->CenterOn(panel.Get());
}

void GameUIController::MainVertical() { CenterOn(mainVertical); }

void GameUIController::OnPauseButton() {
    if (runEnd_.ended()) return;  // the result panel is up: nothing to pause
    if (pauseOpen_) return;       // a second tap while it opens
    // Resume gives back what pausing took: a pause that a death, the continue
    // offer or a pick had already set stays on, and so do closed controls.
    pauseOpen_ = true;
    // Both values are read before the lines below overwrite them; read later, they would always
    // say paused and closed, and resuming would leave the run stuck.
    pausedBefore_ = paused();
    controlsBefore_ = allowMoveControl;
    SetRunPause(true);
    if (pausePanel) pausePanel->SetActive(true);
    PlayFromTo(pauseTweenScale, eng::Vector3{2, 2, 1}, eng::Vector3{1, 1, 1});
    PlayFromTo(pauseTweenAlpha, 0.0f, 1.0f);
    allowMoveControl = false;
    eng::Time::SetTimeScale(0);
    Sound::PlaySound(Sound::SoundData::Click);
}

void GameUIController::OnResumeButton() {
    // Without an open pause this does nothing, so a stray or second tap cannot restart time or
    // reopen the controls.
    if (!pauseOpen_) return;
    pauseOpen_ = false;
    eng::Time::SetTimeScale(1);
    SetRunPause(pausedBefore_);
    // The panel grows back to double size while it fades out. It is not deactivated here.
    PlayFromTo(pauseTweenScale, eng::Vector3{1, 1, 1}, eng::Vector3{2, 2, 1});
    PlayFromTo(pauseTweenAlpha, 1.0f, 0.0f);
    allowMoveControl = controlsBefore_;
    Sound::PlaySound(Sound::SoundData::Click);
}

void GameUIController::OnHomeButton() {
    eng::Time::SetTimeScale(1);
    completeGame = false;
    if (runEnd_.Leave()) eng::Log::Info(runEnd_.LogLine(GameData::GameWave));
    // Marks the run as not resumable, so the next non-tutorial Start begins a new one.
    GameData::NewGame = 1;
    Sound::PlaySound(Sound::SoundData::Click);
    LeaveForMenu();
}

void GameUIController::LeaveForMenu() {
    if (Loading* fader = Loading::Instance())
        fader->LoadScene("GameMenu");
    else
        eng::Log::Warning("run: no scene fader, staying in the run");
}

void GameUIController::SelectSkillTable() {
    isLevelUp = true;
    // Resets the allowance to one pick each time the roulette opens; OnRerollButton adds one to
    // it.
    if (GameController* game = GameController::Instance.Get()) game->allowSelectSkillCount = 1;
    SetRunPause(true);
    if (!selectSkill) {
        // No roulette in this scene: the first pick goes straight to the table.
        isLevelUp = false;
        // Without the roulette a new run still needs the table, because its continue button is
        // what clears startNewLevel and opens the controls.
        if (startNewLevel) PulseTable();
        return;
    }
    CenterOn(selectSkill);
    isSelectKillPanel = true;
    // A draw of 0.15 shows the reroll button and a draw of 0.5 hides it.
    ShowRerollButton(eng::Random::Value() <= kRerollChance);
}

void GameUIController::ShowRerollButton(bool active) {
    if (rerollButton) rerollButton->SetActive(active);
}

void GameUIController::OnRerollButton() {
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    // The extra pick is granted inside the callback, not on the tap. The controller and the bridge
    // are looked up again there, since either may be gone by the time it runs.
    bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        if (GameController* game = GameController::Instance.Get()) game->allowSelectSkillCount += 1;
        ShowRerollButton(false);
        if (KZBridge* b = KZBridge::instance.Get()) b->LogCustomEvent("watch_rewardedvideo_get_skill");
    }));
}

void GameUIController::GetCoin(float amount) {
    // Each pickup is cut to a whole number before it is added: 100 coins plus 7.9 gives 107, and
    // two pickups of 0.5 add nothing. The sum saturates instead of wrapping around.
    PlayerData::CoinClear = SaturatingAdd(PlayerData::CoinClear, saved_detail::AmountFromStored(std::trunc(amount)));
    if (coinText) coinText->SetText(eng::FormatNumber(static_cast<double>(PlayerData::CoinClear.Get()), "0"));
}

void GameUIController::PulseTable() {
    if (pulseTableBg) pulseTableBg->SetActive(true);
    for (auto& t : pulseTableTweenPosition)
        if (t) t->PlayForward();
    // Locked while the table is open so that it cannot be opened twice; OnTapToContinueButton
    // unlocks it.
    if (pulseTableButton) pulseTableButton->SetInteractable(false);
    // Pause, controls and time scale are closed together here, and OnTapToContinueButton has to
    // undo all three.
    SetRunPause(true);
    allowMoveControl = false;
    eng::Time::SetTimeScale(0);
    Sound::PlaySound(Sound::SoundData::Click);
}

void GameUIController::OnTapToContinueButton() {
    eng::Time::SetTimeScale(1);
    allowMoveControl = true;
    for (auto& t : pulseTableTweenPosition)
        if (t) t->PlayReverse();
    if (pulseTableBg) pulseTableBg->SetActive(false);
    if (pulseTableButton) pulseTableButton->SetInteractable(true);
    SetRunPause(false);
    // Only the first pick of a new run changes the save. A quit before this point leaves NewGame
    // at 1, so the next start offers that pick again.
    if (startNewLevel) {
        startNewLevel = false;
        GameData::NewGame = 0;  // from now on the run can be resumed
    }
    Sound::PlaySound(Sound::SoundData::Click);
}

void GameUIController::LevelComplete(RunResult result) {
    // Whether to ask for a rating is decided here, together with the result; stage() reports the
    // choice further down.
    if (!runEnd_.Begin(result, runend::ShowsRating(GameData::PlayButtonClicked, GameData::Rated == 1))) {
        eng::Log::Info(std::string("run: LevelComplete again, ignored result=") + runend::ResultName(result));
        return;
    }
    // Kept because the reward log line may be written much later, once the rating panel has
    // closed.
    endWave_ = GameData::GameWave;
    completeGame = true;  // the run is over: no wave may start behind the panel
    if (resultTitle) resultTitle->SetText(result == RunResult::Complete ? "Chapter Clear!" : "Run Over");
    // Chapters are stored from zero: chapter 0 at wave 7 reads "Chapter 1  -  Wave 7".
    if (resultWave)
        resultWave->SetText("Chapter " + std::to_string(GameData::Chapter + 1) + "  -  Wave " + std::to_string(endWave_));
    CenterOn(levelComplete);
    SetRunPause(true);
    allowMoveControl = false;
    // The flag is raised for counts of 0, 1 and 2; from 3 on it keeps its present value.
    if (GameData::WatchFreeUpgradeMasteriesCount < 3) GameData::WatchFreeUpgradeMasteries = 1;
    GameData::WatchFreeUpgradeShip = 1;
    // If a rating is due, the rewards are neither credited nor shown until HideRate closes it.
    if (runEnd_.stage() == runend::RunEnd::Stage::Rating)
        RateGame();
    else
        ShowRewardComplete();
}

void GameUIController::RateGame() {
    KZBridge* bridge = KZBridge::instance.Get();
    // Without a bridge the plain variant is shown. Exactly one of the two variants is switched on.
    const bool reward = bridge && bridge->GetRateType() != 0;
    if (rateReward) rateReward->SetActive(reward);
    if (rateNormal) rateNormal->SetActive(!reward);
    if (ratePanel) ratePanel->SetActive(true);
    Rewind(bgRateTweenAlpha.Get(), true);
    Rewind(bgRateTweenScale.Get(), true);
}

void GameUIController::OnRateNormalButton() {
    // HideRate moves the run past this stage, so a second tap on either rating button stops here.
    if (runEnd_.stage() != runend::RunEnd::Stage::Rating) return;
    if (KZBridge* b = KZBridge::instance.Get()) b->RateGame();
    HideRate();
}

void GameUIController::OnRateRewardButton() {
    if (runEnd_.stage() != runend::RunEnd::Stage::Rating) return;
    if (KZBridge* b = KZBridge::instance.Get()) b->RateGame();
    // Paid on the tap itself, without waiting for any outcome of the rating. The stage check above
    // keeps it to one payment.
    PlayerData::Gem += kRateRewardGems;
    HideRate();
}

void GameUIController::OnLaterButton() { HideRate(); }

void GameUIController::HideRate() {
    // The shared exit of all three rating buttons. A false result means the rating is not open,
    // which is why OnLaterButton needs no check of its own.
    if (!runEnd_.RatingClosed()) return;
    Rewind(bgRateTweenAlpha.Get(), false);
    Rewind(bgRateTweenScale.Get(), false);
    if (ratePanel) ratePanel->SetActive(false);
    ShowRewardComplete();
}

void GameUIController::ShowRewardComplete() {
    // Credit comes before any display and refuses a repeat, so calling this again neither pays nor
    // adds rows.
    if (!runEnd_.Credit(eng::Random::Range(1.0f, 2.0f), eng::Random::Range(1.0f, 2.0f))) return;
    const runend::Rewards& r = runEnd_.rewards();
    // A missing prefab, grid or slot component only drops the row on screen; the reward has
    // already been credited.
    auto slot = [this](const char* title, const char* icon, Amount amount, float delay) {
        if (eng::GameObject* go = GetRewardLevelCompleteGo())
            if (auto* s = go->GetComponent<RewardCompleteSlot>())
                s->SetUpRewardInfo(title, icon, eng::FormatNumber(static_cast<double>(amount), "0"), delay);
    };
    // The coin row appears even for zero, while the others need a positive amount. Rows come in
    // one after another, and the coin bonus moves up from 0.7 to 0.5 when there is no gem row
    // before it.
    slot("Clear", "Ui_dailyreward_day2", r.coinClear, 0.3f);
    if (r.gemClear > 0) slot("Clear", "Ui_dailyreward_day5", r.gemClear, 0.5f);
    if (r.coinBonus > 0) slot("Bonus", "Ui_dailyreward_day2", r.coinBonus, r.gemClear > 0 ? 0.7f : 0.5f);
    if (r.gemBonus > 0) slot("Bonus", "Ui_dailyreward_day5", r.gemBonus, 0.9f);
    // Laid out once, after all the rows exist.
    if (rewardGrid) rewardGrid->Reposition();
    Rewind(claimButtonTweenScale.Get(), true);
    Rewind(claimX2ButtonTweenScale.Get(), true);
    eng::Log::Info(runEnd_.LogLine(endWave_));
}

// Returns the new row as a child of the grid, or null when the prefab or the grid is missing.
// Activating it covers a template that is stored inactive.
eng::GameObject* GameUIController::GetRewardLevelCompleteGo() {
    if (!rewardLevelCompletePrefab || !rewardGrid) return nullptr;
    eng::GameObject* go = eng::Instantiate(rewardLevelCompletePrefab.Get(), rewardGrid->gameObject());
    go->SetActive(true);
    return go;
}

void GameUIController::DoubleReward() {
    // There must be a credited reward to double, and it can be doubled once. The callback checks
    // again through CreditAgain, because two videos could be requested before the first one pays.
    if (!runEnd_.credited() || runEnd_.doubled()) return;
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        if (!runEnd_.CreditAgain()) return;  // a second completion pays nothing
        const runend::Rewards& r = runEnd_.rewards();
        eng::Log::Info("run: reward doubled coins=" + std::to_string(r.coins()) +
                       " gems=" + std::to_string(r.gems()));
        completeGame = false;
        // Ends the saved run just as OnHomeButton does, so the next start cannot resume a run that
        // has been paid.
        GameData::NewGame = 1;
        Sound::PlaySound(Sound::SoundData::Click);
        eng::Time::SetTimeScale(1);
        LeaveForMenu();
        if (KZBridge* b = KZBridge::instance.Get()) b->LogCustomEvent("watch_rewardedvideo_x2coinfinal");
    }));
}

void GameUIController::ActiveDieCounter() {
    // At most one continue offer exists at a time; a new one can be made only when the handle is
    // empty again.
    if (diePanel || !diePanelPrefab) return;
    eng::GameObject* parent = diePanelParent.Get();
    diePanel = parent ? eng::Instantiate(diePanelPrefab.Get(), parent->transform().position(), 0, parent)
                      : eng::Instantiate(diePanelPrefab.Get());
    diePanel->SetActive(true);
}

void GameUIController::FlashScreen() {
    if (!flashScreenPrefab) return;
    // One flash, restarted by every death: kills come by the dozen, and a copy
    // each would stack into a white screen and allocate per kill.
    if (!flashScreen) {
        flashScreen = eng::Instantiate(flashScreenPrefab.Get(), eng::Vector3{}, 0);
        // Found once and kept, so that later flashes need no search through the children.
        flashFade_ = flashScreen->GetComponentInChildren<eng::TweenAlpha>(true);
    }
    flashScreen->SetActive(true);
    if (eng::TweenAlpha* fade = flashFade_.Get()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void GameUIController::CameraShake(eng::Vector2 direction) {
    if (!cameraShake) return;
    // Only the direction matters, since the length is always brought to 0.6: (3, 4) becomes (0.36,
    // 0.48).
    const eng::Vector2 d = direction.Normalized() * 0.6f;
    cameraShake->from = eng::Vector3{0, 0, 0};
    cameraShake->to = eng::Vector3{d.x, d.y, 0};
    cameraShake->duration = 0.1f;
    cameraShake->ResetToBeginning();
    cameraShake->PlayForward();
}

void GameUIController::SpecialGift() {
    // The boss gift panel's owner opens it here.
}

// Without a GameController the run counts as not paused, and SetRunPause has no effect.
bool GameUIController::paused() const {
    GameController* game = GameController::Instance.Get();
    return game && game->isPausing;
}

void GameUIController::SetRunPause(bool on) {
    if (GameController* game = GameController::Instance.Get()) game->isPausing = on;
}

// Redirects the handles through the map when the object is cloned. A new handle to a scene object
// has to be added here too. The three handles ending in Prefab are left out, as they are templates
// to instantiate from.
void GameUIController::RemapReferences(const eng::CloneMap& map) {
    uIVertical.Remap(map);
    mainVertical.Remap(map);
    pausePanel.Remap(map);
    pauseTweenScale.Remap(map);
    pauseTweenAlpha.Remap(map);
    pulseTableBg.Remap(map);
    for (auto& t : pulseTableTweenPosition) t.Remap(map);
    pulseTableButton.Remap(map);
    selectSkill.Remap(map);
    rerollButton.Remap(map);
    diePanelParent.Remap(map);
    coinText.Remap(map);
    showDamage.Remap(map);
    showSkill.Remap(map);
    camera.Remap(map);
    specialGiftController.Remap(map);
    cameraShake.Remap(map);
    ratePanel.Remap(map);
    bgRateTweenAlpha.Remap(map);
    bgRateTweenScale.Remap(map);
    rateNormal.Remap(map);
    rateReward.Remap(map);
    targetPoint.Remap(map);
    levelComplete.Remap(map);
    resultTitle.Remap(map);
    resultWave.Remap(map);
    rewardGrid.Remap(map);
    claimButtonTweenScale.Remap(map);
    claimX2ButtonTweenScale.Remap(map);
    flashScreen.Remap(map);
    flashFade_.Remap(map);
    diePanel.Remap(map);
}
