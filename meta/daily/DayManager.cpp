/*
 * Connects the menu's daily panel and video buttons to DayRules, which holds the saved state and
 * pays. Evaluate copies that state into the public fields, then sets the slots and buttons and
 * opens or closes the panel. Claims and videos go through DayRules first and update the display
 * afterwards. Two flags cover the time a rewarded video runs: claimPending_ for the doubled claim,
 * videoPending_ for the coin and gem videos, which share it.
 */
#include "meta/daily/DayManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/save/GameData.h"
#include "foundation/sound/Sound.h"
#include "meta/daily/DayRules.h"
#include "meta/menu/ButtonManager.h"
#include "services/KZBridge.h"

using daily::DayRules;

namespace {
void Text(const eng::Handle<eng::Label>& l, const std::string& text) {
    if (eng::Label* label = l.Get()) label->SetText(text);
}
void Enable(const eng::Handle<eng::Button>& b, bool on) {
    if (eng::Button* button = b.Get()) button->SetInteractable(on);
}
std::string LeftText(int n) { return std::to_string(n) + "  videos  left"; }
}  // namespace

void DayManager::Awake() {
    if (Instance && Instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = this;
}

// A later copy that destroys itself in Awake passes here too, and must not clear the handle of the
// one that stays.
void DayManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void DayManager::Start() {
    started_ = true;
    SetUpOnFirst();
}

void DayManager::OnEnable() {
    // The first evaluation waits for Start, when every panel and slot exists.
    if (started_) SetUpOnFirst();
}

void DayManager::RemapReferences(const eng::CloneMap& map) {
    timesleftText1.Remap(map);
    timesleftText2.Remap(map);
    coin.Remap(map);
    gem.Remap(map);
    buttonTextCoin.Remap(map);
    buttonTextGem.Remap(map);
    claim.Remap(map);
    video.Remap(map);
    for (auto& slot : rewardController) slot.Remap(map);
}

// At 0 the button goes off and its text changes, but the count is still written, as "0  videos
// left".
void DayManager::SetVideoButton(bool coinButton, int left) {
    const bool on = left > 0;
    Enable(coinButton ? coin : gem, on);
    Text(coinButton ? buttonTextCoin : buttonTextGem, on ? "Watch video" : "Comeback\ntomorrow!");
    Text(coinButton ? timesleftText1 : timesleftText2, LeftText(left));
}

void DayManager::EvaluateVideos() {
    const eng::DateTime now = eng::Clock::Now();
    toDay = now.Date();
    // GetOldDay hands the saved text over unparsed; if it is not a date, oldDay keeps its former
    // value.
    if (auto t = eng::ParseDateTime(DayRules::GetOldDay(now))) oldDay = *t;
    const DayRules::Counts left = DayRules::VideosLeft(now);
    timesCoin = left.coin;
    timesGem = left.gem;
    // While a coin or gem video is pending, the counts are refreshed but the buttons are left
    // alone. Callers that end a video must therefore clear videoPending_ before they call this.
    if (!videoPending_) {
        SetVideoButton(true, timesCoin);
        SetVideoButton(false, timesGem);
    }
}

void DayManager::SetClaimButtons(bool on) {
    Enable(claim, on);
    Enable(video, on);
}

// With whichDay 3 and the day claimable, slots 0 to 2 are checked, 3 says "Today" and 4 to 6 are
// later days. Once the day is claimed, the slot at whichDay is the next one to come and looks like
// a later day too. At 0 no slot is checked, as a new cycle begins.
void DayManager::MarkSlots(bool today) {
    const int mod = whichDay % daily::kCycleDays;
    for (size_t i = 0; i < rewardController.size(); ++i) {
        DailyRewardController* slot = rewardController[i].Get();
        if (!slot) continue;
        const int index = static_cast<int>(i);
        if (index < mod)
            slot->OnSelected();
        else if (index == mod && today)
            slot->OnRecent();
        else
            slot->OnNormal();
    }
}

void DayManager::SelectMainShipHint() {
    if (GameData::TutorialUpgradeShip != 1) return;
    if (ButtonManager* bm = ButtonManager::Instance.Get()) bm->hooks.selectMainShipHint.Raise();
}

void DayManager::Evaluate(bool fromPanel) {
    // Opening the panel enables it, which asks again: one evaluation at a time.
    if (evaluating_) return;
    evaluating_ = true;
    EvaluateVideos();
    const eng::DateTime now = eng::Clock::Now();
    const daily::DailyRewardState state = DayRules::ReadReward();
    oldReward = state.lastClaim;
    whichDay = state.whichDay;
    ButtonManager* bm = ButtonManager::Instance.Get();
    if (DayRules::Claimable(now, state)) {
        // Read before TurnOnDaily, so that a panel already open is neither opened nor logged
        // again, as when the panel itself asked for this evaluation.
        const bool wasOpen = bm && bm->daily && bm->daily->activeSelf();
        if (bm && !wasOpen) bm->TurnOnDaily();
        if (!wasOpen) eng::Log::Info("daily: open day=" + std::to_string(whichDay + 1));
        MarkSlots(true);
        // Opening the panel while a doubled claim's video is pending must not bring the buttons
        // back.
        SetClaimButtons(!claimPending_);
    } else {
        MarkSlots(false);
        SetClaimButtons(false);
        if (!fromPanel && bm && bm->daily && bm->daily->activeSelf()) bm->TurnOffDaily();
        SelectMainShipHint();
    }
    evaluating_ = false;
}

// Takes the index of the day just paid, after DayRules::Claim has saved the next one. It updates
// the fields and that one slot by hand instead of evaluating again, so the panel stays open with
// the new check mark. Index 6 gives whichDay 0.
void DayManager::Claimed(int index) {
    if (static_cast<size_t>(index) < rewardController.size())
        if (DailyRewardController* slot = rewardController[static_cast<size_t>(index)].Get()) slot->OnSelected();
    SetClaimButtons(false);
    whichDay = (index + 1) % daily::kCycleDays;
    oldReward = eng::Clock::Now().Date();
    SelectMainShipHint();
}

void DayManager::OnClaimDailyReward() {
    Sound::PlaySound(Sound::SoundData::Click);
    if (claimPending_) return;
    // Claim checks the day itself; an empty result means nothing was paid, and the buttons only
    // need to go off.
    if (auto c = DayRules::Claim(eng::Clock::Now(), false)) Claimed(c->index);
    else SetClaimButtons(false);
}

void DayManager::OnWatchVideoDailyReward() {
    // Checked before the video starts, so the player does not watch one for a day already claimed.
    if (claimPending_ || !DayRules::Claimable(eng::Clock::Now())) {
        SetClaimButtons(false);
        return;
    }
    // Both go off while the video plays, so the plain claim cannot pay the day too.
    claimPending_ = true;
    SetClaimButtons(false);
    KZBridge* bridge = KZBridge::instance.Get();
    const bool shown = bridge && bridge->ShowRewarded(MakeBridgeEvent(this, [this] { FinishVideoClaim(); }),
                                                      MakeBridgeEvent(this, [this] {
                                                          claimPending_ = false;
                                                          // The clock and the saved state are asked again,
                                                          // since either may have changed while the video was
                                                          // up.
                                                          SetClaimButtons(DayRules::Claimable(eng::Clock::Now()));
                                                      }));
    // No bridge, or no video to show: the pending state is undone here.
    if (!shown) {
        claimPending_ = false;
        SetClaimButtons(DayRules::Claimable(eng::Clock::Now()));
    }
}

// Pays only now that the video is done. Claim reads the saved state again, and the claim is dated
// by the end of the video, not its start.
void DayManager::FinishVideoClaim() {
    claimPending_ = false;
    Sound::PlaySound(Sound::SoundData::Click);
    if (auto c = DayRules::Claim(eng::Clock::Now(), true)) Claimed(c->index);
    else SetClaimButtons(false);
}

void DayManager::OnWatchCoin() {
    // The date is read again first: after a midnight the new day's five count.
    EvaluateVideos();
    if (videoPending_ || timesCoin <= 0) return;
    KZBridge* bridge = KZBridge::instance.Get();
    // The count goes down in WatchDone, not here, so a video that fails uses up none of the day's
    // videos.
    videoPending_ = bridge && bridge->ShowRewarded(MakeBridgeEvent(this, [this] { WatchDone(true); }),
                                                   MakeBridgeEvent(this, [this] {
                                                       videoPending_ = false;
                                                       EvaluateVideos();
                                                   }));
}

void DayManager::OnWatchGem() {
    EvaluateVideos();
    if (videoPending_ || timesGem <= 0) return;
    KZBridge* bridge = KZBridge::instance.Get();
    videoPending_ = bridge && bridge->ShowRewarded(MakeBridgeEvent(this, [this] { WatchDone(false); }),
                                                   MakeBridgeEvent(this, [this] {
                                                       // Cleared first, or EvaluateVideos would skip the
                                                       // buttons.
                                                       videoPending_ = false;
                                                       EvaluateVideos();
                                                   }));
}

void DayManager::WatchDone(bool coinVideo) {
    videoPending_ = false;
    Sound::PlaySound(Sound::SoundData::Click);
    // Watch pays and saves the lower count; the evaluation after it reads that count back, so none
    // is kept by hand here.
    DayRules::Watch(coinVideo ? DayRules::Video::Coin : DayRules::Video::Gem, eng::Clock::Now());
    EvaluateVideos();
}
