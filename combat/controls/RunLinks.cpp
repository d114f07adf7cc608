// Where the touch controls and the movement reach the rest of the run.
#include "combat/GameController.h"
#include "combat/controls/MoveButton.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/shots/PlayerBaseShot.h"
#include "combat/shots/PlayerBulletController.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "enemies/EnemyController.h"
#include "foundation/core/RylUtil.h"
#include "foundation/sound/Sound.h"

namespace {
// Either can be null, so each caller checks before use.
GameController* Game() { return GameController::Instance.Get(); }
PlayerController* Ship() { return PlayerController::Instance.Get(); }
}  // namespace

bool TestJoy::ControlsOpen() {
    // With no game UI the controls count as closed.
    const GameUIController* ui = GameUIController::Instance.Get();
    return ui && ui->allowMoveControl;
}

void TestJoy::SetAutoAim(bool on) {
    if (PlayerController* p = Ship()) p->autoFindTarget = on;
}

// Shares the joystick's gate, so both open and close together.
bool MoveButton::ControlsOpen() { return TestJoy::ControlsOpen(); }

void MoveButton::UpdateFiringFortress() {
    // While allowFiringFortress is off, firingFortress keeps its last value.
    if (GameController* g = Game(); g && g->allowFiringFortress) g->firingFortress = !pointerDown;
}

// SelectSkill has already limited the id to 0 to 7. A missing ship, controller or prefab skips
// just the part that needs it, so the sounds still play.
void MoveButton::FireSkill(int id) {
    PlayerMovement* move = PlayerMovement::Instance.Get();
    GameController* g = Game();
    PlayerController* ship = Ship();
    switch (id) {
        case 0:
        case 1:
            // Only a request: PlayerMovement::Dash picks it up in its Update, and the flags set in
            // MoveButton::OnEnable tell the two dashes apart.
            if (move) move->allowDash = true;
            Sound::PlaySound(Sound::SoundData::Dash);
            break;
        case 2:
            if (g && g->superNovaPrefab && ship) {
                eng::GameObject* fx =
                    eng::Instantiate(g->superNovaPrefab.Get(), ship->transform().position(), 0);
                fx->SetActive(true);
                // The effect is removed after 2.1 seconds.
                eng::Destroy(fx, 2.1f);
            }
            // Started on the enemy controller as a coroutine, separately from the effect, so it
            // runs even when no prefab is set.
            if (EnemyController* enemies = EnemyController::Find()) enemies->StartCoroutine(enemies->SuperNova(1));
            Sound::PlaySound(Sound::SoundData::SuperNova);
            break;
        case 3:
            // Fires the weapon in the laser slot once; the dot scan is told separately below and
            // does not depend on that weapon.
            if (ship && ship->bulletController)
                if (PlayerBaseShot* laser = ship->bulletController->ShotAt(PlayerBulletController::kLaserSlot))
                    laser->Shot();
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
                // The effect appears at a position from RylUtil, not at the ship.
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

void PlayerMovement::TakeShip() {
    // The controller's ship replaces one already set; the tag search is only the fallback. A body
    // assigned beforehand is kept, otherwise it comes from the ship found here.
    if (GameController* g = Game(); g && g->player) player = g->player;
    if (!player) player = eng::FindWithTag(GameController::PlayerTag);
    if (player && !body) body = player->GetComponent<eng::Rigidbody2D>();
}

int PlayerMovement::RunShipId() const {
    const GameController* g = Game();
    // Without a controller the current id is returned, so GetSpeed leaves mainShipId unchanged.
    return g ? g->mainShipId : mainShipId;
}

bool PlayerMovement::RunPaused() const {
    const GameController* g = Game();
    // No controller counts as not paused, so movement can run without one.
    return g && g->isPausing;
}

void PlayerMovement::ActiveDashFx() {
    if (PlayerController* p = Ship()) p->ActiveDash();
}

void PlayerMovement::SpeedDamage(bool up) {
    PlayerController* p = Ship();
    if (!p) return;
    // The leading :: is needed because this method hides the free function of the same name.
    // PlayerMove has already stored this frame's moveSpeed; up is true while thrusting and false
    // while coasting.
    p->playerDamage = ::SpeedDamage(p->playerDamage, p->baseDamage, p->maxDamage(), moveSpeed, basicMoveSpeed,
                                    eng::Time::deltaTime(), up);
}
