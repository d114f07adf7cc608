/*
 * Collects finished quests and achievements by operating the quest panel one tap at a time. Step
 * looks at the panel afresh each turn and either taps, waits by returning true, or gives way by
 * returning false. Act wraps it with a watchdog that tells a tap from a wait through tapped_.
 * Popups come first, then daily work, then achievements, and a panel opened here is closed at the
 * end.
 */
#include "autoplay/QuestTask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "meta/achievement/AchievementController.h"
#include "meta/achievement/AchievementSlot.h"
#include "meta/chest/RewardController.h"
#include "meta/quest/DailyQuestController.h"
#include "meta/quest/DailyQuestSlot.h"
#include "meta/quest/Quest.h"
#include "meta/quest/QuestRewardUI.h"
#include "scenes/Scenes.h"

namespace autoplay {
namespace {

bool Pressable(const eng::Button* b) {
    return b && b->interactable() && b->gameObject()->activeInHierarchy() && Gestures::Reachable(*b->gameObject());
}

// An object without a Button fails too, since the null component goes to the overload above.
bool Pressable(const eng::GameObject* g) {
    return g && g->activeInHierarchy() && Pressable(g->GetComponent<eng::Button>());
}

template <class Slot>
const eng::Button* FirstCollectable(const std::vector<eng::Handle<Slot>>& slots) {
    // Takes the first match in list order. Reach is not tested, so a finished row that cannot be
    // tapped yet still counts as work, and Step waits for it.
    for (const auto& s : slots)
        if (s && s->isCompleted && s->collectButton && s->collectButton->interactable()) return s->collectButton.Get();
    return nullptr;
}

class QuestTask final : public Task {
public:
    const char* Name() const override { return "quests"; }
    const char* Scene() const override { return scenes::kGameMenu; }

    bool Act(Gestures& g) override {
        // While resting, Step is not run at all and the frame is left to others.
        if (rest_ > 0) {
            --rest_;
            return false;
        }
        const bool acted = Step(g);
        // A panel that never comes to rest (a row out of reach) must not hold
        // the menu: after a while, step aside for a few seconds.
        waited_ = acted && !tapped_ ? waited_ + 1 : 0;
        // Cleared after it was read, so that a tap counts for its own turn alone.
        tapped_ = false;
        // Only unbroken waiting adds up, as a tap or a false from Step sets the count to 0. The
        // 601st waiting turn in a row gives up, and the next 600 calls return false.
        if (waited_ > kMaxWaitFrames) {
            eng::Log::Warning("autoplay: quests stuck; trying again later");
            waited_ = 0;
            rest_ = kMaxWaitFrames;
            return false;
        }
        return acted;
    }

private:
    static constexpr int kMaxWaitFrames = 600;

    // Taps go through here rather than straight to Gestures so that the watchdog sees them.
    // Without tapped_, a long run of taps would look like waiting.
    bool Tap(Gestures& g, const eng::GameObject& widget) {
        tapped_ = g.TapWidget(widget);
        return tapped_;
    }

    bool Step(Gestures& g) {
        // Looked up once per menu visit.
        if (!quest_) {
            quest_ = eng::FindObjectOfType<Quest>();
            daily_ = eng::FindObjectOfType<DailyQuestController>();
            achievements_ = eng::FindObjectOfType<AchievementController>();
            pop_ = eng::FindObjectOfType<QuestRewardUI>();
        }
        Quest* quest = quest_.Get();
        if (!quest) return false;
        // The chest overlay has its own task; the panel waits under it.
        if (const RewardController* reward = RewardController::Instance.Get(); reward && reward->IsShown())
            return false;
        const DailyQuestController* daily = daily_.Get();
        const AchievementController* achievements = achievements_.Get();

        // The reward popup is dealt with before the panel is looked at. The frame is held until it
        // is gone, but the close button is pressed only once the popup has settled.
        if (const QuestRewardUI* pop = pop_.Get(); pop && pop->IsShown()) {
            if (pop->IsSettled() && Pressable(pop->closeButton.Get())) Tap(g, *pop->closeButton);
            return true;
        }

        const eng::Button* dailyRow = daily ? FirstCollectable(daily->dailyQuestSlots) : nullptr;
        // activeSelf reads the box's own flag whatever its parents' state, so a ready box can
        // count as work before the panel is open.
        const eng::GameObject* dailyBox = daily && daily->openBoxButton && daily->openBoxButton->activeSelf()
                                              ? daily->openBoxButton.Get()
                                              : nullptr;
        const eng::Button* achievementRow = achievements ? FirstCollectable(achievements->achievementSlots) : nullptr;
        const eng::GameObject* achievementBox =
            achievements && achievements->openBoxButton && achievements->openBoxButton->activeSelf()
                ? achievements->openBoxButton.Get()
                : nullptr;
        const bool dailyWork = dailyRow || dailyBox;
        const bool achievementWork = achievementRow || achievementBox;

        const eng::Button* back = quest->closeButton.Get();
        // Open from the press that opens it until the press that closes it
        // (its fade then runs backwards); usable once nothing covers it.
        const eng::TweenAlpha* fade = quest->gameObject()->GetComponent<eng::TweenAlpha>();
        const bool open = fade && fade->playingForward() && fade->tweenFactor() > 0;
        const bool usable = open && quest->dailyQuestButton && Gestures::Reachable(*quest->dailyQuestButton->gameObject());
        // With no work left, only a panel opened by this task is closed. One that was already open
        // is left alone, even if rows were collected in it.
        if (!dailyWork && !achievementWork) {
            if (!openedHere_ || !open) {
                // The panel is already closed or was not opened here, so the flag must not carry
                // over to a later opening.
                openedHere_ = false;
                return false;
            }
            if (usable && Pressable(back)) {
                openedHere_ = false;
                return Tap(g, *back->gameObject());
            }
            return true;  // wait for what covers it to go
        }
        if (!open) {
            const eng::Button* button = quest->openButton.Get();
            if (!Pressable(button)) return false;  // another panel is in the way
            // Remembered so that the panel is closed again once the work runs out.
            openedHere_ = true;
            return Tap(g, *button->gameObject());
        }
        if (!usable) return true;
        // Wait for the pages to come to rest.
        if (quest->center && quest->center->scrollView() && quest->center->scrollView()->springing()) return true;

        // Daily work goes first: with both kinds waiting, the achievement page is turned to only
        // after the daily rows and box are done.
        eng::GameObject* page = dailyWork ? quest->dailyQuest.Get() : quest->achievement.Get();
        const eng::Button* tab = dailyWork ? quest->dailyQuestButton.Get() : quest->achievementButton.Get();
        // With no centered object yet, the daily page is taken as the one shown, so daily work
        // needs no tab tap then, while achievement work does.
        const bool shown = quest->center && (quest->center->centeredObject() == page ||
                                             (!quest->center->centeredObject() && dailyWork));
        if (!shown) return tab && Tap(g, *tab->gameObject());

        const eng::Button* row = dailyWork ? dailyRow : achievementRow;
        const eng::GameObject* box = dailyWork ? dailyBox : achievementBox;
        if (row && Pressable(row)) return Tap(g, *row->gameObject());
        // The box waits until no row is left to collect, even when the row cannot be pressed at
        // the moment.
        if (!row && box && Pressable(box)) return Tap(g, *box);
        return true;  // still opening
    }

    eng::Handle<Quest> quest_;
    eng::Handle<DailyQuestController> daily_;
    eng::Handle<AchievementController> achievements_;
    eng::Handle<QuestRewardUI> pop_;
    // Whether the open panel was opened by this task and so is its to close.
    bool openedHere_ = false;
    bool tapped_ = false;
    int waited_ = 0;
    int rest_ = 0;
};

}  // namespace

std::shared_ptr<Task> MakeQuestTask() { return std::make_shared<QuestTask>(); }

}  // namespace autoplay
