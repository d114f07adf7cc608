/*
 * Turns a press on the skill button into one use of the ship's skill and then runs the cool-down
 * display. Two gates hold back repeats: allowPointerDown is reopened by a timed call, allowPress
 * by Update once the fill has run out. A press passes through OnUiDrag, which is where the skill
 * fires. The skills act on other objects, each looked up at the moment of use and skipped when
 * absent.
 */
#include "combat/controls/MoveButton.h"

#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/ship/PlayerController.h"
#include "combat/shots/PlayerBaseShot.h"
#include "combat/shots/PlayerBulletController.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/NumberFormat.h"
#include "foundation/core/RylUtil.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"

namespace {
eng::Vector3 Flat(eng::Vector2 v) { return {v.x, v.y, 0}; }
}  // namespace

// Each reference has to be handed the clone map itself; a new handle or callback field needs its
// own line here to take part.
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
    // Remembers the resting place, to which PointerUp returns the background after a press has
    // moved it.
    if (bgJoy) baseBgPos = {bgJoy->transform().localPosition.x, bgJoy->transform().localPosition.y};
    skillId = PlayerData::ShipButtonSkillId;
    if (buttonSkillImage && skillId >= 0 && skillId < static_cast<int>(buttonSkillSprites.size()))
        buttonSkillImage->SetSprite(buttonSkillSprites[skillId]);
    // Skills 0 and 1 both start the same dash in FireSkill; these flags make the difference.
    // PlayerMovement::Dash turns the collider off for dashNormal and protects the unit for
    // piercer. Other ids leave the flags as they were.
    if (PlayerMovement* m = PlayerMovement::Instance.Get()) {
        if (skillId == 0) {
            m->dashNormal = true;
            m->piercer = false;
        } else if (skillId == 1) {
            m->dashNormal = false;
            m->piercer = true;
        }
    }
    // Read on enabling only, so a changed cool-down counts from the next time the button is
    // enabled.
    coolDown = PlayerData::ShipButtonSkillCoolDown;
}

void MoveButton::OnUiPress(const eng::UiPointer& p) {
    if (!allowPointerDown || !ControlsOpen()) return;
    allowPointerDown = false;
    Invoke("AllowPointerDown", coolDown, &MoveButton::AllowPointerDown);
    if (bgJoy && thisImage) bgJoy->transform().SetLocalPosition(Flat(thisImage->CanvasToLocal(p.position)));
    // eventInvoked is not cleared on release, so this extra call belongs to the first accepted
    // press.
    if (!eventInvoked) {
        eventInvoked = true;
        OnPointerDownEvent.Invoke();
    }
    // Fires the skill at once, without waiting for the finger to move.
    OnUiDrag(p);
}

void MoveButton::OnUiDrag(const eng::UiPointer& /*p*/) {
    // Only allowPress and the controls gate are tested, so moves during the cool-down do nothing,
    // but a finger still dragging when it ends fires the skill again without a new press.
    if (!allowPress || !ControlsOpen()) return;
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
        // The fill is the share of time left: 1.5 of 2 seconds gives 0.75. A cool-down of zero
        // gives 0 rather than a division by zero, and so ends on the first update.
        const float fill = coolDown > 0 ? coolDownCount / coolDown : 0;
        if (fillSkill) fillSkill->SetFillAmount(fill);
        if (fill <= 0) {
            allowPress = true;
            runCoolDown = false;
            if (fillSkill) fillSkill->SetFillAmount(0);
            if (coolDownText) coolDownText->gameObject()->SetActive(false);
        }
    }
    // One of the two callbacks goes out on every update, not just on a change, so listeners must
    // bear being called repeatedly.
    if (pointerDown)
        OnPointerDownEvent.Invoke();
    else
        OnPointerUpEvent.Invoke();
    UpdateFiringFortress();
}

void MoveButton::SelectSkill(int id) {
    // Tested before the count, so firedCount covers valid ids only, though a valid skill whose
    // objects are absent still counts.
    if (id < 0 || id > 7) return;
    ++fired_;
    FireSkill(id);
}

// ---- where it reaches the rest of the run

bool MoveButton::ControlsOpen() { return TestJoy::ControlsOpen(); }

void MoveButton::UpdateFiringFortress() {
    // Bullets read this flag in SetBulletStats when they spawn; those already in flight keep their
    // damage.
    if (GameController* g = GameController::Instance.Get(); g && g->allowFiringFortress) g->firingFortress = !pointerDown;
}

void MoveButton::FireSkill(int id) {
    PlayerMovement* move = PlayerMovement::Instance.Get();
    GameController* g = GameController::Instance.Get();
    PlayerController* ship = PlayerController::Instance.Get();
    switch (id) {
        case 0:
        case 1:
            // Only a request: PlayerMovement::Update picks it up and clears it when the dash
            // starts.
            if (move) move->allowDash = true;
            Sound::PlaySound(Sound::SoundData::Dash);
            break;
        case 2:
            if (g && g->superNovaPrefab && ship) {
                eng::GameObject* fx =
                    eng::Instantiate(g->superNovaPrefab.Get(), ship->transform().position(), 0);
                fx->SetActive(true);
                eng::Destroy(fx, 2.1f);
            }
            // The coroutine is started on the enemy controller rather than on this button, and
            // runs even when there is no effect prefab to show.
            if (EnemyController* enemies = EnemyController::Find()) enemies->StartCoroutine(enemies->SuperNova(1));
            Sound::PlaySound(Sound::SoundData::SuperNova);
            break;
        case 3:
            if (ship && ship->bulletController)
                if (PlayerBaseShot* laser = ship->bulletController->ShotAt(PlayerBulletController::kLaserSlot))
                    laser->Shot();
            // The same scan's isShootingLaser flag is cleared by the laser bullet when it ends or
            // is recalled.
            if (g && g->dotScanRun) g->dotScanRun->PlayerShootingLaser();
            Sound::PlaySound(Sound::SoundData::LazerCanon);
            break;
        case 4:
            if (ship) ship->Reflector();
            Sound::PlaySound(Sound::SoundData::Reflector);
            break;
        case 5:
            if (ship) ship->Vortex();
            Sound::PlaySound(Sound::SoundData::Vortex);
            break;
        case 6:
            if (g && g->thunderDischargePrefab) {
                const eng::Vector2 at = RylUtil::GetSpawnPosition();
                eng::GameObject* fx = eng::Instantiate(g->thunderDischargePrefab.Get(), {at.x, at.y, 0}, 0);
                fx->SetActive(true);
            }
            break;
        case 7:
            if (g) g->SizeUp();
            break;
        default:
            break;
    }
}
