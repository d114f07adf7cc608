/*
 * Lays bullets out in fans around a centre angle, one line after another. Update refreshes that
 * centre from the ship or a shoot point, and ShotCoroutine reads it for each bullet, so a volley
 * spread over time follows the aim. count and currentBetweenAngle belong to the emitter, not to
 * the routine, so overlapping volleys share them.
 */
#include "enemies/shots/EnemyNwayShot.h"

#include "enemies/shots/EnemyBulletController.h"
#include "enemies/shots/EnemyShotPattern.h"
#include "engine/core/World.h"
#include "foundation/core/RylUtil.h"
#include "shots/BotBullet.h"

void EnemyNwayShot::RemapReferences(const eng::CloneMap& map) {
    BotBaseShot::RemapReferences(map);
    enemyBulletController.Remap(map);
}

void EnemyNwayShot::Update() {
    eng::Transform& t = transform();
    if (!special && !followPlayerDir) {
        AimAtShip();
    } else if (special && !followPlayerDir) {
        const size_t i = static_cast<size_t>(shootPointId);
        if (shootPointId >= 0 && i < shootPoint.size())
            if (eng::GameObject* p = shootPoint[i].Get()) {
                centerAngle = p->transform().rotation();
                ClearAim();
            }
    } else if (!special && followPlayerDir) {
        // The tag search runs only until the ship is found, not every frame.
        if (!player)
            if (eng::Transform* found = RylUtil::GetTransformFromTagName("Player")) player = found->gameObject();
        eng::GameObject* shipGo = player.Get();
        if (!shipGo) return;
        eng::Transform* ship = &shipGo->transform();
        const eng::Vector3 at = t.position(), to = ship->position();
        direction = {to.x - at.x, to.y - at.y};
        const float heading = eng::Mathf::HeadingOf(direction);
        // The body turns by the aim plus 90 degrees, as the turret art faces.
        t.SetRotation(eng::Mathf::LerpAngle(t.rotation(), heading + 180.0f, eng::Time::deltaTime() * rotateSpeed));
        centerAngle = heading;
        // An aim still pending from AimAtShip would otherwise overwrite centerAngle at the next
        // read.
        ClearAim();
    }
}

float EnemyNwayShot::CenterAngle() { return Aimed(centerAngle); }

void EnemyNwayShot::Shot() {
    count = wayCount;
    currentBetweenAngle = betweenAngle;
    StartCoroutine(ShotCoroutine());
}

eng::Routine EnemyNwayShot::ShotCoroutine() {
    if (timeDelay > 0) co_await eng::WaitForSeconds(timeDelay);
    const int lineSize = wayNum > 0 ? wayNum : 1;  // a line holds at least one bullet
    for (int i = 0, k = 0; i < bulletAmount; ++i, ++k) {
        // With wayNum 3 and bulletAmount 7 the lines hold 3, 3 and 1 bullets.
        if (k >= lineSize) {
            k = 0;
            if (nextLineDelay > 0) co_await RylUtil::WaitForSeconds(nextLineDelay);
        }
        float spacing = currentBetweenAngle;
        if (sequence) {
            if (turnTime > 0) co_await eng::WaitForSeconds(turnTime);
            // A sequence keeps to the base spacing; the 60 and 90 degrees set below do not reach
            // it.
            spacing = betweenAngle;
        }
        eng::Transform& t = transform();
        BotBullet* b = GetBullet(bulletPrefab.Get(), t.position(), t.rotation());
        ShotBullet(b, enemyshots::FanAngle(k, lineSize, CenterAngle(), spacing), accelerationTurn);
    }
    count -= 1;
    // With enemy010 and wayCount 2, the first volley leaves 1 and repeats at 60 degrees, the
    // second leaves 0 and repeats at 90, and the third leaves -1 and ends.
    if (!enemy010 || (count != 1 && count != 0)) co_return;
    currentBetweenAngle = count == 1 ? 60.0f : 90.0f;
    if (timeToNextTurn > 0) co_await eng::WaitForSeconds(timeToNextTurn);
    if (EnemyBulletController* c = enemyBulletController.Get()) c->GetImpactGun(transform().position(), 0);
    // Starts the routine rather than Shot, which would reset count and the spacing.
    StartCoroutine(ShotCoroutine());
}
