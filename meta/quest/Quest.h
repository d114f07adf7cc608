#pragma once
// The quest panel: its two tab pages (the daily quests and the achievements),
// the tab buttons, and the badges that say a row can be collected now. Each
// row adds itself to its tab's count while it is collectable.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace eng {
class Button;
class CenterOnChild;
}  // namespace eng

class Quest : public eng::Behaviour<Quest> {
public:
    eng::Handle<eng::GameObject> dailyQuest, achievement;  // the tab pages
    eng::Handle<eng::CenterOnChild> center;                // shows one page
    eng::Handle<eng::GameObject> main;                     // not read
    eng::Handle<eng::Button> dailyQuestButton, achievementButton;
    std::string DailyQuestOn = "DailyQuestOn", DailyQuestOff = "DailyQuestOff";
    std::string AchievementOn = "AchievementOn", AchievementOff = "AchievementOff";
    int dailyQuestBoxReady = 0;   // daily rows collectable now
    int achievementBoxReady = 0;  // achievement rows collectable now
    eng::Handle<eng::GameObject> dailyQuestWarning, achievementWarning;
    eng::Handle<eng::GameObject> questMenuWarning;  // on the menu's quest button
    // The buttons that open and close the panel (for the built-in player).
    eng::Handle<eng::Button> openButton, closeButton;

    void OnButtonDailyQuest();
    void OnButtonAchievement();

    // The badges follow the counts every frame.
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    void ShowTab(eng::GameObject* page, const std::string& daily, const std::string& achievements);
};
