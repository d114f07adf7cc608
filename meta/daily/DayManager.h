#pragma once
// The login reward and the daily videos in the menu. At each evaluation
// (the menu's start and every opening of the daily panel) it reads the day:
// the video buttons and their counts, the seven slots, the claim buttons,
// and opens the daily panel when today's reward is still to claim. The
// rules are daily::DayRules'.
//
// A day is claimed once: both claim buttons go off as soon as either is
// pressed (a video that fails brings them back) and a claim that finds the
// day claimed pays nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/store/DateTime.h"
#include "meta/daily/DailyRewardController.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

class DayManager : public eng::Behaviour<DayManager> {
public:
    // The first that wakes; a later copy destroys its own object.
    static inline eng::Handle<DayManager> Instance;

    int timesCoin = 5, timesGem = 5;
    eng::DateTime oldDay, toDay, oldReward;
    int whichDay = 0;
    eng::Handle<eng::Label> timesleftText1, timesleftText2;
    eng::Handle<eng::Button> coin, gem;
    eng::Handle<eng::Label> buttonTextCoin, buttonTextGem;
    eng::Handle<eng::Button> claim, video;
    std::vector<eng::Handle<DailyRewardController>> rewardController;  // index = day index

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // Evaluates the day. From the menu (not the panel) a claimed day also
    // closes the panel.
    void SetUpOnFirst() { Evaluate(false); }
    // The daily panel was enabled: the same, but the panel stays open so the
    // player can look at the cycle.
    void SetUpFromPanel() { Evaluate(true); }
    // The video buttons and counts alone.
    void RefreshVideos() { EvaluateVideos(); }

    void OnClaimDailyReward();
    void OnWatchVideoDailyReward();
    void OnWatchCoin();
    void OnWatchGem();

    // A doubled claim's video is on screen.
    bool claimPending() const { return claimPending_; }

private:
    void Evaluate(bool fromPanel);
    void EvaluateVideos();
    void SetVideoButton(bool coinButton, int left);
    void SetClaimButtons(bool on);
    void MarkSlots(bool today);
    void Claimed(int index);
    void FinishVideoClaim();
    void WatchDone(bool coinVideo);
    void SelectMainShipHint();

    bool started_ = false;
    bool evaluating_ = false;
    bool claimPending_ = false;
    bool videoPending_ = false;
};
