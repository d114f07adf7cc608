/*
 * Runs the skill button from press to cool-down. OnEnable reads the skill id and cool-down from
 * PlayerData and tells PlayerMovement which kind of dash the id means. A press moves the base
 * under the finger and passes on to OnUiDrag, where the skill fires and the countdown starts.
 * Update drains the countdown and reopens allowPress, while a timer started by the press reopens
 * allowPointerDown.
 */
#include "combat/controls/MoveButton.h"

#include "combat/controls/PlayerMovement.h"
#include "engine/core/World.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"

namespace {
eng::Vector3 Flat(eng::Vector2 v) { return {v.x, v.y, 0}; }
}  // namespace

void MoveButton::RemapReferences(const eng::CloneMap& map) {
    bgJoy.Remap(map);
    thisImage.Remap(map);
    fillSkill.Remap(map);
    coolDownText.Remap(map);
    buttonSkillImage.Remap(map);
    OnPointerDownEvent.Remap(map);
    OnPointerUpEvent.Remap(map);
}

void MoveButton::OnEnable() {
    // The rest position, which PointerUp restores after each press.
    if (bgJoy) baseBgPos = {bgJoy->transform().localPosition.x, bgJoy->transform().localPosition.y};
    skillId = PlayerData::ShipButtonSkillId;
    if (buttonSkillImage && skillId >= 0 && skillId < static_cast<int>(buttonSkillSprites.size()))
        buttonSkillImage->SetSprite(buttonSkillSprites[skillId]);
    if (PlayerMovement* m = PlayerMovement::Instance.Get()) {
        // Skills 0 and 1 both dash: 0 switches the ship's collider off, 1 protects the ship
        // instead. Other ids leave both flags as they were.
        if (skillId == 0) {
            m->dashNormal = true;
            m->piercer = false;
        } else if (skillId == 1) {
            m->dashNormal = false;
            m->piercer = true;
        }
    }
    coolDown = PlayerData::ShipButtonSkillCoolDown;
}

void MoveButton::OnUiPress(const eng::UiPointer& p) {
    if (!allowPointerDown || !ControlsOpen()) return;
    allowPointerDown = false;
    Invoke("AllowPointerDown", coolDown, &MoveButton::AllowPointerDown);
    if (bgJoy && thisImage) bgJoy->transform().SetLocalPosition(Flat(thisImage->CanvasToLocal(p.position)));
    if (!eventInvoked) {
        eventInvoked = true;
        OnPointerDownEvent.Invoke();
    }
    OnUiDrag(p);
}

void MoveButton::OnUiDrag(const eng::UiPointer& /*p*/) {
    if (!allowPress || !ControlsOpen()) return;
    // Closed before firing, so the drags that follow a press cannot fire the skill again until the
    // countdown ends.
    allowPress = false;
    SelectSkill(PlayerData::ShipButtonSkillId);
    if (fillSkill) fillSkill->SetFillAmount(1);
    runCoolDown = true;
    coolDownCount = coolDown;
    if (coolDownText) coolDownText->gameObject()->SetActive(true);
}

void MoveButton::OnUiRelease(const eng::UiPointer& /*p*/, bool /*inside*/) { PointerUp(); }
void MoveButton::OnUiCancel() { PointerUp(); }

void MoveButton::PointerUp() {
    if (bgJoy) bgJoy->transform().SetLocalPosition(Flat(baseBgPos));
}

void MoveButton::Update() {
    if (runCoolDown) {
        coolDownCount -= eng::Time::deltaTime();
        if (coolDownText) coolDownText->SetText(eng::FormatNumber(coolDownCount, "0"));
        // With 0.5 of 2 seconds left the fill is 0.25. A cool-down of 0 gives 0 without dividing,
        // which ends the countdown at once.
        const float fill = coolDown > 0 ? coolDownCount / coolDown : 0;
        if (fillSkill) fillSkill->SetFillAmount(fill);
        if (fill <= 0) {
            allowPress = true;
            runCoolDown = false;
            if (fillSkill) fillSkill->SetFillAmount(0);
            if (coolDownText) coolDownText->gameObject()->SetActive(false);
        }
    }
    if (pointerDown)
        OnPointerDownEvent.Invoke();
    else
        OnPointerUpEvent.Invoke();
    UpdateFiringFortress();
}

void MoveButton::SelectSkill(int id) {
    // Checked before counting, so fired_ holds only valid ids.
    if (id < 0 || id > 7) return;
    ++fired_;
    FireSkill(id);
}
