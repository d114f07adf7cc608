#pragma once
// One mastery of the masteries screen: level, benefit and price texts, the
// buy button (coins or gems) and, when the hub offers it, the free level for
// a rewarded video. The rules are MasteryShop's; id, maxLevel, baseCost,
// upByCoin and pulse come from the designer's table.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/save/Saved.h"
#include "meta/menu/MenuHooks.h"

namespace eng {
class Button;
class Label;
}  // namespace eng

class MasteriesSlot : public eng::Behaviour<MasteriesSlot>, public UpgradeBadgeSlot, public FreeUpgradeSlot {
public:
    int id = 0;
    int level = 0;
    int maxLevel = 1;
    float benefit = 0;
    float baseCost = 0;
    float cost = 0;
    bool upByCoin = true;
    bool pulse = false;
    eng::Handle<eng::Label> benefitPercentText, levelText, costText;
    eng::Handle<eng::Button> upLevelButton, watchButton;
    eng::Handle<eng::GameObject> warningMasteries;  // the badge
    bool isWarning = false;

    void OnEnable() override { UpdateInfo(); }
    void RemapReferences(const eng::CloneMap& map) override;

    void UpdateInfo();
    void OnButtonUpLevel();
    void OnButtonWatchFree();
    // The hub's free offer: the watch button instead of the buy button, below the maximum.
    void CheckFreeUpgrade() override;
    void ActiveWarning(bool on);
    // The hub's badge: on exactly when the next level is paid with what is held
    // (never at the maximum, whatever the last price was).
    bool EvaluateWarning(Amount coins, Amount gems) override;
    float GetBenefitPercent() const;
    void SetQuestData(Amount amount) const;

private:
    void GrantFree();
};

// Puts the scrolled masteries list back in place when the screen opens.
class ResetPosMasteries : public eng::Behaviour<ResetPosMasteries> {
public:
    eng::Handle<eng::GameObject> masteries;
    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override { masteries.Remap(map); }
};
