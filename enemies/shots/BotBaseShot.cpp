/*
 * Supplies what the emitters share: pooled bullets registered as they spawn, and an aim recorded
 * now but turned into an angle later. AimAtShip stores a direction and sets a pending flag; Aimed
 * resolves it at the first read. With no run or no ship, the previous aim stands.
 */
#include "enemies/shots/BotBaseShot.h"

#include "run/RunState.h"
#include "shots/BotBullet.h"
#include "shots/RylBulletManager.h"

BotBullet* BotBaseShot::GetBullet(const eng::GameObject* tmpl, eng::Vector3 position, float rotation) {
    if (!tmpl) return nullptr;
    eng::GameObject* parent = nullptr;
    if (RunState* gc = RunState::Current()) parent = gc->projectileParent.Get();
    BotBullet* b = RylBullet::Spawn<BotBullet>(tmpl, position, rotation, parent);
    if (b)
        if (RylBulletManager* m = RylBulletManager::Instance()) m->AddBullet(b);
    return b;
}

void BotBaseShot::ShotBullet(BotBullet* bullet, float angle, float turn) {
    // GetBullet may return null; accepting it here lets an emitter pass that result straight on.
    if (bullet) bullet->GetAngle(angle, turn);
}

void BotBaseShot::RemapReferences(const eng::CloneMap& map) {
    for (auto& p : shootPoint) p.Remap(map);
    bot.Remap(map);
}

bool BotBaseShot::ShipPosition(eng::Vector2& out) {
    RunState* gc = RunState::Current();
    if (!gc) return false;
    eng::GameObject* ship = gc->player.Get();
    if (!ship) return false;
    const eng::Vector3 p = ship->transform().position();
    out = {p.x, p.y};
    return true;
}

bool BotBaseShot::AimAtShip() {
    eng::Vector2 ship;
    if (!ShipPosition(ship)) return false;
    const eng::Vector3 at = transform().position();
    direction = {ship.x - at.x, ship.y - at.y};
    aimPending_ = true;
    return true;
}

float BotBaseShot::Aimed(float& angle) {
    if (aimPending_) {
        // Written back through the reference, so later reads keep this angle until the next aim.
        angle = eng::Mathf::HeadingOf(direction);
        aimPending_ = false;
    }
    return angle;
}
