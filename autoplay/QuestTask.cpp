#include "autoplay/QuestTask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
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

bool Pressable(const eng::GameObject* g) {
    return g && g->activeInHierarchy() && Pressable(g->GetComponent<eng::Button>());
}

template <class Slot>
const eng::Button* FirstCollectable(const std::vector<eng::Handle<Slot>>& slots) {
    for (const auto& s : slots)
        if (s && s->isCompleted && s->collectButton && s->collectButton->interactable()) return s->collectButton.Get();
    return nullptr;
}

class QuestTask final : public Task {
public:
    const char* Name() const override { return "quests"; }
    const char* Scene() const override { return scenes::kGameMenu; }

    bool Act(Gestures& g) override {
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

        if (const QuestRewardUI* pop = pop_.Get(); pop && pop->IsShown()) {
            if (pop->IsSettled() && Pressable(pop->closeButton.Get())) g.TapWidget(*pop->closeButton);
            return true;
        }

        const eng::Button* dailyRow = daily ? FirstCollectable(daily->dailyQuestSlots) : nullptr;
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
        const bool open = quest->dailyQuestButton && Gestures::Reachable(*quest->dailyQuestButton->gameObject());
        if (!dailyWork && !achievementWork) {
            if (!openedHere_) return false;
            if (open && Pressable(back)) {
                openedHere_ = false;
                return g.TapWidget(*back->gameObject());
            }
            if (!open) openedHere_ = false;
            return open;
        }
        if (!open) {
            const eng::Button* button = quest->openButton.Get();
            if (!Pressable(button)) return false;  // another panel is in the way
            openedHere_ = true;
            return g.TapWidget(*button->gameObject());
        }
        // Wait for the panel and the pages to come to rest.
        if (quest->center && quest->center->scrollView() && quest->center->scrollView()->springing()) return true;

        eng::GameObject* page = dailyWork ? quest->dailyQuest.Get() : quest->achievement.Get();
        const eng::Button* tab = dailyWork ? quest->dailyQuestButton.Get() : quest->achievementButton.Get();
        const bool shown = quest->center && (quest->center->centeredObject() == page ||
                                             (!quest->center->centeredObject() && dailyWork));
        if (!shown) return tab && g.TapWidget(*tab->gameObject());

        const eng::Button* row = dailyWork ? dailyRow : achievementRow;
        const eng::GameObject* box = dailyWork ? dailyBox : achievementBox;
        if (row && Pressable(row)) return g.TapWidget(*row->gameObject());
        if (!row && box && Pressable(box)) return g.TapWidget(*box);
        return true;  // still opening
    }

private:
    eng::Handle<Quest> quest_;
    eng::Handle<DailyQuestController> daily_;
    eng::Handle<AchievementController> achievements_;
    eng::Handle<QuestRewardUI> pop_;
    bool openedHere_ = false;
};

}  // namespace

std::shared_ptr<Task> MakeQuestTask() { return std::make_shared<QuestTask>(); }

}  // namespace autoplay
