/*
 * Fires a volley line by line in a routine, while a second routine plays the muzzle effects.
 * Update keeps centerAngle on the ship's rotation, and the volley reads it again for each bullet,
 * so lines fired after a pause follow the turn.
 */
#include "combat/shots/NwayPlayerShot.h"

#include "combat/bullets/PlayerBullet.h"
#include "combat/shots/PlayerBulletController.h"
#include "foundation/core/RylUtil.h"

void NwayPlayerShot::OnEnable() {
    playerBulletController = GetComponentInParent<PlayerBulletController>();
    // Computed only here, so a bulletAmount or wayNum changed later leaves the number of muzzle
    // effects as it was until the next enable.
    turnCount = shots::NwayTurnCount(bulletAmount, wayNum);
}

void NwayPlayerShot::Update() {
    if (eng::GameObject* p = player.Get()) centerAngle = p->transform().rotation() + (test ? bonusAngle : 0.0f);
}

std::string NwayPlayerShot::CheckTuning() const { return shots::CheckNway(bulletAmount, wayNum); }

void NwayPlayerShot::Shot() {
    if (wayNum < 1) return;  // refused by its slot; never divide by it
    StartCoroutine(ShotCoroutine());
    StartCoroutine(ImpactGunCoroutine(playerBulletController.Get()));
}

const eng::GameObject* NwayPlayerShot::BulletOf(shots::BulletKind kind) const {
    switch (kind) {
        case shots::BulletKind::Split: return splitBullet.Get();
        case shots::BulletKind::Explode: return exploreBullet.Get();
        case shots::BulletKind::AutoFind: return autoFindEnemyBullet.Get();
        default: return simpleBullet.Get();
    }
}

eng::Routine NwayPlayerShot::ShotCoroutine() {
    // i counts through the whole volley and picks the bullet kind; w is the place within the line
    // and picks the angle. With 6 bullets and wayNum 3, the pause falls before bullet 3 and none
    // follows bullet 5.
    for (int i = 0, w = 0; i < bulletAmount; ++i, ++w) {
        if (w >= wayNum) {
            w = 0;
            if (nextLineDelay > 0) co_await RylUtil::WaitForSeconds(nextLineDelay);
        }
        shots::BulletMix mix = shots::MixFor(wayInfo, i);
        if (mix.waitsTurn && turnTime > 0) co_await eng::WaitForSeconds(turnTime);
        // Read after the waits above, so the bullet starts where the shot object is now.
        eng::Transform& t = transform();
        PlayerBullet* b = GetBullet(BulletOf(mix.kind), t.position(), t.rotation());
        float angle = centerAngle + shots::FanOffset(w, wayNum, betweenAngle);
        ShotBullet(b, angle, mix.usesTurnRate ? accelerationTurn : 0.0f);
    }
}
