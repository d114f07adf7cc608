/*
 * Keeps the skill screen in step with the saved state. Select and ShowEquipped copy a slot's
 * unlock type and price into the controller and then call SetSkillInfo, which fills the panel and
 * takes the owned or the locked branch. The unlock, upgrade and equip handlers leave the payment
 * and the saving to ShipSkillShop and redraw afterwards. skillId is the skill on show, which can
 * differ from the equipped PlayerData::ShipButtonSkillId. Slots and markers are found by position,
 * so their lists must stand in skill id order.
 */
#include "meta/shipskill/ShipButtonSkillController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "meta/MenuCalls.h"
#include "meta/ShortDecimal.h"
#include "meta/shipskill/ShipButtonSkillSlot.h"
#include "meta/shipskill/ShipSkillShop.h"
#include "services/KZBridge.h"

namespace {

void SetText(const eng::Handle<eng::Label>& h, const std::string& t) {
    if (eng::Label* l = h.Get()) l->SetText(t);
}
void SetActive(const eng::Handle<eng::GameObject>& h, bool on) {
    if (eng::GameObject* g = h.Get()) g->SetActive(on);
}
// An index outside the list, such as -1, switches every mark off.
void OnlyOne(const std::vector<eng::Handle<eng::GameObject>>& marks, int shown) {
    for (size_t i = 0; i < marks.size(); ++i) SetActive(marks[i], static_cast<int>(i) == shown);
}

}  // namespace

void ShipButtonSkillController::RemapReferences(const eng::CloneMap& map) {
    skillInfoImage.Remap(map);
    for (auto* h : {&skillName, &skillInfo, &coolDown, &damage, &rankText, &gemText}) h->Remap(map);
    lockPanel.Remap(map);
    unlockPanel.Remap(map);
    fill.Remap(map);
    for (auto& h : choosing) h.Remap(map);
    for (auto& h : equip) h.Remap(map);
    for (auto& h : shipButtonSkillSlots) h.Remap(map);
    equipButton.Remap(map);
    for (auto& h : unlockButtons) h.Remap(map);
    for (auto& h : valueToUnlockTexts) h.Remap(map);
    rankButton.Remap(map);
    upgrade.Remap(map);
    max.Remap(map);
}

std::string ShipButtonSkillController::GetSkillName(int id) { return ::GetSkillName(id); }
std::string ShipButtonSkillController::GetSkillInfo(int id) { return ::GetSkillInfo(id); }

// Gives null for an id outside the list as well as for an empty handle, so callers test the result
// once.
ShipButtonSkillSlot* ShipButtonSkillController::Slot(int id) const {
    return id >= 0 && static_cast<size_t>(id) < shipButtonSkillSlots.size()
               ? shipButtonSkillSlots[static_cast<size_t>(id)].Get()
               : nullptr;
}

void ShipButtonSkillController::MarkShown(int id) {
    for (size_t i = 0; i < shipButtonSkillSlots.size(); ++i)
        if (ShipButtonSkillSlot* s = shipButtonSkillSlots[i].Get())
            if (eng::UiSprite* icon = s->iconSkill.Get()) icon->SetAlpha(static_cast<int>(i) == id ? 1.0f : 0.2f);
}

void ShipButtonSkillController::Start() {
    // A save that never equipped or upgraded holds the default figures; the
    // run must strike with those of the equipped skill's rank.
    ShipSkillShop::SyncEquipped();
    ShowEquipped();
}

void ShipButtonSkillController::ShowEquipped() {
    skillId = PlayerData::ShipButtonSkillId;
    // These two fields must be set before SetSkillInfo, because its locked branch reads them in
    // CheckUnlockButton and does not fetch them from the slot.
    if (ShipButtonSkillSlot* s = Slot(skillId)) {
        unlockType = s->unlockType;
        valueToUnlock = s->valueToUnlock;
    }
    MarkShown(skillId);
    OnlyOne(choosing, skillId);
    SetSkillInfo(skillId);
    SetSlotState();
}

// Redraws the whole panel for one skill from its slot and the saved state. An id without a slot
// returns before skillId changes, so the panel keeps the skill it had.
void ShipButtonSkillController::SetSkillInfo(int id) {
    ShipButtonSkillSlot* slot = Slot(id);
    if (!slot) return;
    skillId = id;
    skillState = PlayerData::GetShipButtonSkillState(id);
    SetText(skillName, GetSkillName(id));
    SetText(skillInfo, GetSkillInfo(id));
    if (eng::UiSprite* img = skillInfoImage.Get())
        if (eng::UiSprite* icon = slot->iconSkill.Get()) img->SetSprite(icon->spriteName);
    SetText(coolDown, "Cool Down: " + ShortDecimal(slot->coolDown) + "s");
    // A skill without damage gets an empty text, which clears the line left by the skill shown
    // before.
    SetText(damage, slot->damagePercent == 0 ? "" : "Damage: " + ShortDecimal(slot->damagePercent) + "% Base Damage Each!");
    if (skillState == 1) {
        SetActive(lockPanel, false);
        SetActive(unlockPanel, true);
        skillRank = ShipSkillShop::Rank(id);
        // The cast keeps the fraction: with a top rank of 5, rank 3 fills 0.6 of the bar.
        if (eng::UiSprite* f = fill.Get()) f->SetFillAmount(static_cast<float>(skillRank) / kShipSkillTopRank);
        SetText(rankText, std::to_string(skillRank) + "/5");
        priceToUpgrade = static_cast<float>(slot->priceToUpgrade);
        SetText(gemText, std::to_string(slot->priceToUpgrade));
        SetButtonEquip();
        SetButtonRank();
    } else {
        SetActive(lockPanel, true);
        SetActive(unlockPanel, false);
        CheckUnlockButton();
    }
}

void ShipButtonSkillController::SetSlotState() { OnlyOne(equip, PlayerData::ShipButtonSkillId); }

// Shows the one unlock button whose index equals unlockType, then writes its price or video count.
// The range test comes after the buttons, so a type without a text still gets the right button.
void ShipButtonSkillController::CheckUnlockButton() {
    for (size_t i = 0; i < unlockButtons.size(); ++i)
        if (eng::Button* b = unlockButtons[i].Get()) b->gameObject()->SetActive(static_cast<int>(i) == unlockType);
    if (unlockType < 0 || static_cast<size_t>(unlockType) >= valueToUnlockTexts.size()) return;
    const eng::Handle<eng::Label>& label = valueToUnlockTexts[static_cast<size_t>(unlockType)];
    if (unlockType == 2)
        SetText(label, std::to_string(ShipSkillShop::VideoCount(skillId)) + "/3");
    else
        SetText(label, std::to_string(static_cast<long long>(valueToUnlock)));
}

void ShipButtonSkillController::SetButtonEquip() {
    if (eng::Button* b = equipButton.Get()) {
        // The equipped skill cannot be equipped again, so OnButtonEquip calls this once more after
        // a success to grey the button out.
        b->SetInteractable(skillState == 1 && skillId != PlayerData::ShipButtonSkillId);
        if (auto* scale = b->GetComponent<eng::ButtonScale>()) scale->SetEnabled(b->interactable());
    }
}

void ShipButtonSkillController::SetButtonRank() {
    const bool below = skillRank < kShipSkillTopRank;
    if (eng::Button* b = rankButton.Get()) {
        b->SetInteractable(below);
        if (auto* scale = b->GetComponent<eng::ButtonScale>()) scale->SetEnabled(below);
    }
    SetActive(upgrade, below);
    SetActive(max, !below);
}

void ShipButtonSkillController::Select(ShipButtonSkillSlot& slot) {
    unlockType = slot.unlockType;
    valueToUnlock = slot.valueToUnlock;
    SetSkillInfo(slot.skillId);
    OnlyOne(choosing, slot.skillId);
    MarkShown(slot.skillId);
    Sound::PlaySound(Sound::SoundData::Click);
}

void ShipButtonSkillController::OnButtonUnlock() {
    // The id is copied because the video reports back later, when another skill may be on show.
    const int id = skillId;
    if (unlockType == 2) {
        // Only these two ids have a video counter in ShipSkillShop::VideoCount.
        if (id != 3 && id != 7) return;
        if (KZBridge* bridge = KZBridge::instance.Get())
            bridge->ShowRewarded(MakeBridgeEvent(this, [this, id] { VideoCompleted(id); }));
        return;
    }
    // The flag passed to OpenShop is true for a coin price and false for a gem price. The redraw
    // below runs whatever the result was.
    if (ShipSkillShop::UnlockWithCurrency(id) == ShipSkillShop::Result::TooPoor) menucalls::OpenShop(unlockType == 0);
    if (ShipButtonSkillSlot* s = Slot(id)) s->SetStateUi();
    SetSkillInfo(skillId);
    menucalls::CheckBadges();
    Sound::PlaySound(Sound::SoundData::Click);
}

// The unlock or the count belongs to the skill the video was started for. The panel is touched
// only if that skill is still on show; its slot's lock image is updated either way.
void ShipButtonSkillController::VideoCompleted(int id) {
    if (ShipSkillShop::VideoWatched(id) == ShipSkillShop::Result::Done) {
        if (ShipButtonSkillSlot* s = Slot(id)) s->SetStateUi();
        if (skillId == id) SetSkillInfo(id);
    } else if (skillId == id && valueToUnlockTexts.size() > 2) {
        SetText(valueToUnlockTexts[2], std::to_string(ShipSkillShop::VideoCount(id)) + "/3");
    }
}

void ShipButtonSkillController::OnButtonUpgrade() {
    ShipButtonSkillSlot* slot = Slot(skillId);
    if (!slot) return;
    // Upgrade works on a copy of the figures, and the slot takes them over only on Done.
    // SetFigures must come before SetSkillInfo, which reads the price, cooldown and damage from
    // the slot.
    ShipSkillFigures f = slot->Figures();
    const ShipSkillShop::Result r = ShipSkillShop::Upgrade(skillId, f);
    if (r == ShipSkillShop::Result::TooPoor) {
        menucalls::OpenShop(false);
    } else if (r == ShipSkillShop::Result::Done) {
        slot->SetFigures(f);
        SetSkillInfo(skillId);
        menucalls::CheckBadges();
    }
    Sound::PlaySound(Sound::SoundData::Click);
}

void ShipButtonSkillController::OnButtonEquip() {
    ShipButtonSkillSlot* slot = Slot(skillId);
    if (!slot || !ShipSkillShop::Equip(skillId, slot->Figures())) return;
    SetSlotState();
    SetButtonEquip();
    Sound::PlaySound(Sound::SoundData::Click);
}
