/*
 * Draws one mastery from what MasteryShop describes and passes purchases on to it. UpdateInfo is
 * the refresh that runs on enabling and after a paid or free level. CheckFreeUpgrade swaps the buy
 * button for the video button, and GrantFree swaps them back once the shop has granted the level.
 */
#include "meta/mastery/MasteriesSlot.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/sound/Sound.h"
#include "meta/MenuCalls.h"
#include "meta/mastery/MasteryShop.h"
#include "services/KZBridge.h"

// A handle added to the slot needs its own line here, or it is not remapped with the others on
// cloning.
void MasteriesSlot::RemapReferences(const eng::CloneMap& map) {
    benefitPercentText.Remap(map);
    levelText.Remap(map);
    costText.Remap(map);
    upLevelButton.Remap(map);
    watchButton.Remap(map);
    warningMasteries.Remap(map);
}

float MasteriesSlot::GetBenefitPercent() const { return MasteryShop::Benefit(id, level); }

void MasteriesSlot::SetQuestData(Amount amount) const { MasteryShop::SetQuestData(id, amount); }


void MasteriesSlot::UpdateInfo() {
    const MasterySlotView v = MasteryShop::Describe(id);
    // Set before the benefit, because GetBenefitPercent reads level.
    level = v.level;
    benefit = GetBenefitPercent();
    cost = static_cast<float>(v.cost);
    if (eng::Label* l = levelText.Get()) l->SetText(v.levelText);
    if (eng::Label* l = benefitPercentText.Get()) l->SetText(v.benefitText);
    if (eng::Label* l = costText.Get()) l->SetText(v.costText);
    if (eng::Button* b = upLevelButton.Get()) b->SetInteractable(v.buyEnabled);
    if (v.atMax) {
        // No free offer on a slot at its maximum.
        if (eng::Button* w = watchButton.Get()) w->gameObject()->SetActive(false);
        if (eng::Button* b = upLevelButton.Get()) b->gameObject()->SetActive(true);
        ActiveWarning(false);
        return;
    }
    menucalls::CheckBadges();
}

void MasteriesSlot::OnButtonUpLevel() {
    switch (MasteryShop::BuyLevel(id)) {
        case MasteryShop::Buy::TooPoor: menucalls::NotEnough(upByCoin); break;
        case MasteryShop::Buy::Bought: UpdateInfo(); break;
        case MasteryShop::Buy::AtMax: break;
    }
    Sound::PlaySound(Sound::SoundData::Click);
}

void MasteriesSlot::CheckFreeUpgrade() {
    // At the maximum neither button is touched, so the offer does not appear.
    if (MasteryShop::Level(id) >= maxLevel) return;
    if (eng::Button* b = upLevelButton.Get()) b->gameObject()->SetActive(false);
    if (eng::Button* w = watchButton.Get()) w->gameObject()->SetActive(true);
}

void MasteriesSlot::OnButtonWatchFree() {
    // The level is granted in the reward callback, not by the press itself. Without a bridge the
    // press does nothing.
    if (KZBridge* bridge = KZBridge::instance.Get()) bridge->ShowRewarded(MakeBridgeEvent(this, [this] { GrantFree(); }));
}

void MasteriesSlot::GrantFree() {
    // A refused grant leaves the texts and both buttons as they were.
    if (!MasteryShop::GrantFreeLevel(id)) return;
    UpdateInfo();
    if (eng::Button* w = watchButton.Get()) w->gameObject()->SetActive(false);
    if (eng::Button* b = upLevelButton.Get()) b->gameObject()->SetActive(true);
}

void MasteriesSlot::ActiveWarning(bool on) {
    if (eng::GameObject* g = warningMasteries.Get()) g->SetActive(on);
    isWarning = on;
}

bool MasteriesSlot::EvaluateWarning(Amount coins, Amount gems) {
    const int now = MasteryShop::Level(id);
    // A price equal to what is held counts: cost 100 with 100 coins lights the badge. The maximum
    // is tested first, so no price is asked for beyond the last level.
    const bool on = now < maxLevel && MasteryShop::Cost(id, now) <= (upByCoin ? coins : gems);
    ActiveWarning(on);
    return on;
}

void ResetPosMasteries::OnEnable() {
    // Only x and y are put back; z keeps its value.
    if (eng::GameObject* g = masteries.Get()) {
        g->transform().localPosition.x = 0;
        g->transform().localPosition.y = 172;
    }
}
