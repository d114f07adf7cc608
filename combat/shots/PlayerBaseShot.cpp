/*
 * Shared plumbing for the ship's volleys. A bullet is spawned from its template under a parent,
 * registered with the bullet manager, then given its angle and turn rate in a separate call. Laser
 * bullets hang under the shot's own object, while the rest go under the game controller's
 * projectile parent, or under none when there is no controller.
 */
#include "combat/shots/PlayerBaseShot.h"

#include "combat/GameController.h"
#include "combat/bullets/PlayerBullet.h"
#include "combat/shots/PlayerBulletController.h"
#include "foundation/core/RylUtil.h"
#include "shots/RylBulletManager.h"

void PlayerBaseShot::Start() {
    if (GameController* gc = GameController::Instance.Get()) player = gc->player;
}

PlayerBullet* PlayerBaseShot::GetBullet(const eng::GameObject* tmpl, eng::Vector3 position, float rotation) {
    eng::GameObject* parent = nullptr;
    if (laserShot) parent = gameObject();
    else if (GameController* gc = GameController::Instance.Get()) parent = gc->projectileParent.Get();
    // A template without a PlayerBullet (the mine) still lays its object.
    eng::GameObject* g = RylBullet::SpawnObject(tmpl, position, rotation, parent);
    PlayerBullet* b = g ? g->GetComponent<PlayerBullet>() : nullptr;
    if (b) RylBulletManager::Instance()->AddBullet(b);
    return b;
}

void PlayerBaseShot::ShotBullet(PlayerBullet* bullet, float angle, float turn) {
    if (bullet) bullet->GetAngle(angle, turn);
}

// Paces turnCount muzzle effects nextTurnDelay apart. The handle is resolved again on each turn
// because the controller may be destroyed during a wait.
eng::Routine PlayerBaseShot::ImpactGunCoroutine(PlayerBulletController* holder) {
    eng::Handle<PlayerBulletController> h(holder);
    for (int i = 0; i < turnCount; ++i) {
        if (PlayerBulletController* c = h.Get()) c->GetImpactGun();
        co_await RylUtil::WaitForSeconds(nextTurnDelay);
    }
}
