/*
 * Drives the two skill buttons and the popup they share. The ship's id and rank are read from the
 * info panel at each call and not kept here, so Check must run again when the panel changes ship.
 * Both buttons go through Show, which fills the popup and keeps at most one pressed flag set; that
 * flag also tells whether the popup is open.
 */
#include "meta/hangar/MainShipSpecialSkill.h"

#include "engine/core/GameObject.h"
#include "foundation/sound/Sound.h"
#include "meta/hangar/MainShipInfo.h"
#include "meta/hangar/MainShipSkills.h"
#include "meta/hangar/MainShipTable.h"

namespace {
void Click() { Sound::PlaySound(Sound::SoundData::Click); }

void SetButtonSprite(eng::Button* b, const std::string& sprite) {
    if (!b) return;
    if (auto* s = b->gameObject()->GetComponent<eng::UiSprite>()) s->SetSprite(sprite);
}

// The lock object shows exactly when the button can't be pressed; either may be absent without
// affecting the other.
void Lock(eng::Button* b, eng::GameObject* lock, bool open) {
    if (b) b->SetInteractable(open);
    if (lock) lock->SetActive(!open);
}
}  // namespace

// Without a panel the id is -1, which the skill getters answer with empty text.
int MainShipSpecialSkill::ShipId() const {
    const MainShipInfo* info = mainShipInfo.Get();
    return info ? info->shipId : -1;
}

int MainShipSpecialSkill::ShipRank() const {
    const MainShipInfo* info = mainShipInfo.Get();
    return info ? info->shipRank : 0;
}

// The range test comes first because StateOf indexes its array unchecked.
int MainShipSpecialSkill::GetShipState() const {
    const int id = ShipId();
    return id >= 0 && id < hangar::kShipCount ? static_cast<int>(hangar::StateOf(id)) : 0;
}

std::string MainShipSpecialSkill::GetSkillDescription() const {
    return hangar::GetSkillDescription(ShipId(), skillId, ShipRank());
}

void MainShipSpecialSkill::Check() {
    const int id = ShipId();
    SetButtonSprite(firstSkill.Get(), hangar::GetFirstSkillImg(id));
    SetButtonSprite(secondSkill.Get(), hangar::GetSecondSkillImg(id));
    const hangar::SkillButtons b = hangar::SkillButtonRule(GetShipState(), ShipRank());
    Lock(firstSkill.Get(), lockFirstSkill.Get(), b.firstOn);
    Lock(secondSkill.Get(), lockSecondSkill.Get(), b.secondOn);
}

// The popup object is activated before the tweens start forward. Closing only plays them in
// reverse and leaves the object active.
void MainShipSpecialSkill::PlayPopup(bool forward) {
    if (forward)
        if (eng::TweenAlpha* a = tweenAlpha.Get()) a->gameObject()->SetActive(true);
    for (eng::Tweener* t : {static_cast<eng::Tweener*>(tweenAlpha.Get()), static_cast<eng::Tweener*>(tweenScale.Get())}) {
        if (!t) continue;
        if (forward) t->PlayForward();
        else t->PlayReverse();
    }
}

// Pressing the open skill's button again closes the popup; pressing the other one refills it and
// moves the flag. First, second, second therefore opens, switches and closes.
void MainShipSpecialSkill::Show(int id) {
    bool& pressed = id == 0 ? firstSkillPressed : secondSkillPressed;
    if (pressed) {
        PlayPopup(false);
        pressed = false;
        return;
    }
    // Must be set before GetSkillDescription below, which picks its text by skillId.
    skillId = id;
    pressed = true;
    (id == 0 ? secondSkillPressed : firstSkillPressed) = false;
    const int ship = ShipId();
    if (eng::UiSprite* s = icon.Get()) s->SetSprite(id == 0 ? hangar::GetFirstSkillImg(ship) : hangar::GetSecondSkillImg(ship));
    if (eng::Label* l = rankText.Get()) l->SetText("Rank " + std::to_string(ShipRank()));
    if (eng::Label* l = skillName.Get()) l->SetText(id == 0 ? hangar::GetFirstSkillName(ship) : hangar::GetSecondSkillName(ship));
    if (eng::Label* l = skillDescription.Get()) l->SetText(GetSkillDescription());
    PlayPopup(true);
    Click();
}

void MainShipSpecialSkill::ShowFirstSkill() { Show(0); }
void MainShipSpecialSkill::ShowSecondSkill() { Show(1); }

void MainShipSpecialSkill::OnCloseButton() {
    if (firstSkillPressed || secondSkillPressed) PlayPopup(false);
    firstSkillPressed = secondSkillPressed = false;
    Click();
}

// A handle added to the class needs its line here too.
void MainShipSpecialSkill::RemapReferences(const eng::CloneMap& map) {
    mainShipInfo.Remap(map);
    icon.Remap(map);
    skillName.Remap(map);
    rankText.Remap(map);
    skillDescription.Remap(map);
    tweenAlpha.Remap(map);
    tweenScale.Remap(map);
    firstSkill.Remap(map);
    secondSkill.Remap(map);
    lockFirstSkill.Remap(map);
    lockSecondSkill.Remap(map);
}
