#pragma once
// One active ship skill on the skill screen: its icon, lock image and badge,
// and the skill's figures for this visit (worked out from the saved rank when
// it wakes). The rules are ShipSkillShop's.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "meta/menu/MenuHooks.h"
#include "meta/shipskill/ShipSkillShop.h"

namespace eng {
class UiSprite;
}
class ShipButtonSkillController;

class ShipButtonSkillSlot : public eng::Behaviour<ShipButtonSkillSlot>, public UpgradeBadgeSlot {
public:
    int skillId = 0;
    int unlockType = 0;  // 0 coins, 1 gems, 2 videos
    float valueToUnlock = 0;
    int priceToUpgrade = 0;
    eng::Handle<eng::UiSprite> iconSkill;
    eng::Handle<eng::GameObject> warningSkill;
    float coolDown = 0, coolDownDegrease = 0;
    float damagePercent = 0, damagePercentIncrease = 0;
    int skillState = 0;
    eng::Handle<ShipButtonSkillController> skillController;
    eng::Handle<eng::GameObject> lockImage;
    bool isWarning = false;

    void Awake() override;
    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

    void OnButtonSelect();
    void SetStateUi();
    void ActiveWarning(bool on);
    void SetPriceToUpgrade(int price) { priceToUpgrade = price; }
    void SetCoolDown(float seconds) { coolDown = seconds; }
    void SetDamagePercent(float percent) { damagePercent = percent; }

    ShipSkillFigures Figures() const { return {priceToUpgrade, coolDown, damagePercent}; }
    void SetFigures(const ShipSkillFigures& f);
    // The hub's badge: a locked skill whose coin or gem price is held, or an
    // owned one below rank 5 whose next rank is (a maxed skill offers nothing).
    bool EvaluateWarning(Amount coins, Amount gems) override;
};
