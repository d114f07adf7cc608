/*
 * Update turns the two ready counts into badges, while the tab buttons go through ShowTab, which
 * moves the view and swaps both button sprites. The counts are only read here, so a badge is right
 * only if whoever changes a count also takes its share back.
 */
#include "meta/quest/Quest.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSprite.h"
#include "foundation/sound/Sound.h"

namespace {

void SetShown(const eng::Handle<eng::GameObject>& obj, bool on) {
    // Update asks this every frame, so SetActive is called only when the state really changes.
    if (eng::GameObject* g = obj.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

void SetTabSprite(const eng::Handle<eng::Button>& button, const std::string& sprite) {
    if (!button) return;
    if (auto* s = button->gameObject()->GetComponent<eng::UiSprite>()) s->SetSprite(sprite);
}

}  // namespace

void Quest::Update() {
    SetShown(dailyQuestWarning, dailyQuestBoxReady > 0);
    SetShown(achievementWarning, achievementBoxReady > 0);
    SetShown(questMenuWarning, dailyQuestBoxReady > 0 || achievementBoxReady > 0);
}

void Quest::OnButtonDailyQuest() { ShowTab(dailyQuest.Get(), DailyQuestOn, AchievementOff); }

void Quest::OnButtonAchievement() { ShowTab(achievement.Get(), DailyQuestOff, AchievementOn); }

void Quest::ShowTab(eng::GameObject* page, const std::string& daily, const std::string& achievements) {
    // Without a page or a centring component the view stays put, but the sprites still switch and
    // the click still sounds.
    if (center && page) center->CenterOn(page);
    SetTabSprite(dailyQuestButton, daily);
    SetTabSprite(achievementButton, achievements);
    Sound::PlaySound(Sound::SoundData::Click);
}

void Quest::RemapReferences(const eng::CloneMap& map) {
    dailyQuest.Remap(map);
    achievement.Remap(map);
    center.Remap(map);
    main.Remap(map);
    dailyQuestButton.Remap(map);
    achievementButton.Remap(map);
    dailyQuestWarning.Remap(map);
    achievementWarning.Remap(map);
    questMenuWarning.Remap(map);
    openButton.Remap(map);
    closeButton.Remap(map);
}
