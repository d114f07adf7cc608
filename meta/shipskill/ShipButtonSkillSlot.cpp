/*
 * Ties one skill's saved state to its lock image, badge and figures. Awake works the figures out
 * from the saved rank, Start finds a controller if none is set and draws the lock, and a press
 * hands the slot to the controller's Select.
 */
#include "meta/shipskill/ShipButtonSkillSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/PlayerData.h"
#include "meta/shipskill/ShipButtonSkillController.h"

void ShipButtonSkillSlot::RemapReferences(const eng::CloneMap& map) {
    iconSkill.Remap(map);
    warningSkill.Remap(map);
    skillController.Remap(map);
    lockImage.Remap(map);
}

void ShipButtonSkillSlot::SetFigures(const ShipSkillFigures& f) {
    SetPriceToUpgrade(f.price);
    SetCoolDown(f.coolDown);
    SetDamagePercent(f.damagePercent);
}

void ShipButtonSkillSlot::Awake() { SetFigures(FiguresAtRank(skillId, ShipSkillShop::Rank(skillId))); }

void ShipButtonSkillSlot::Start() {
    if (!skillController) skillController = eng::FindObjectOfType<ShipButtonSkillController>(true);
    SetStateUi();
}

void ShipButtonSkillSlot::SetStateUi() {
    skillState = PlayerData::GetShipButtonSkillState(skillId);
    if (eng::GameObject* g = lockImage.Get()) g->SetActive(skillState != 1);
}

void ShipButtonSkillSlot::OnButtonSelect() {
    if (ShipButtonSkillController* c = skillController.Get()) c->Select(*this);
}

void ShipButtonSkillSlot::ActiveWarning(bool on) {
    if (eng::GameObject* g = warningSkill.Get()) g->SetActive(on);
    isWarning = on;
}

// A balance equal to the price is enough. A locked skill priced in neither coins nor gems keeps
// its badge and isWarning unchanged, and an owned skill is weighed against gems alone.
bool ShipButtonSkillSlot::EvaluateWarning(Amount coins, Amount gems) {
    skillState = PlayerData::GetShipButtonSkillState(skillId);
    if (skillState == 0) {
        if (unlockType == 0) ActiveWarning(valueToUnlock <= static_cast<float>(coins));
        else if (unlockType == 1) ActiveWarning(valueToUnlock <= static_cast<float>(gems));
    } else if (skillState == 1) {
        ActiveWarning(ShipSkillShop::Rank(skillId) < kShipSkillTopRank && priceToUpgrade <= gems);
    }
    return isWarning;
}
