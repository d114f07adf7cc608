/*
 * Fires a drone's patterns: the shot control picks one by index, and the n-way shot launches its
 * bullets row by row in a coroutine. Each bullet is drawn from the pool with the ship's base
 * damage already set, then given its heading. The main ship id travels along as the index of the
 * bullet template, so it must fit the bulletPrefabs list or nothing is fired.
 */
#include "combat/drones/SupportShipShot.h"

#include "combat/GameController.h"
#include "combat/drones/SupportShipBullet.h"
#include "combat/ship/PlayerController.h"
#include "combat/shots/ShotPattern.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/core/RylUtil.h"
#include "foundation/save/MainShipData.h"

SupportShipBullet* SupportShipBaseShot::GetBullet(const eng::GameObject* tmpl, eng::Vector3 position,
                                                  float rotation) {
    if (!tmpl) return nullptr;
    eng::GameObject* parent = nullptr;
    if (GameController* gc = GameController::Instance.Get()) parent = gc->projectileParent.Get();
    eng::GameObject* go = eng::Pool::Spawn(tmpl, position, rotation, parent);
    SupportShipBullet* b = go ? go->GetComponent<SupportShipBullet>() : nullptr;
    if (!b) return nullptr;
    const PlayerController* pc = PlayerController::Instance.Get();
    // Read at each bullet, so a change of base damage during a volley reaches the bullets still to
    // come; without a ship they do no damage.
    b->damage = pc ? pc->baseDamage() : 0.0f;
    return b;
}

void SupportShipBaseShot::ShotBullet(SupportShipBullet* bullet, float heading) {
    if (bullet) bullet->GetAngle(heading);
}

void SupportShipNwayShot::Update() { centerAngle = transform().rotation(); }

void SupportShipNwayShot::Shot(int mainShipId) { StartCoroutine(ShotCoroutine(mainShipId)); }

eng::Routine SupportShipNwayShot::ShotCoroutine(int mainShipId) {
    const size_t colour = static_cast<size_t>(mainShipId);
    // A negative id turns into a huge index in the cast, so the sign is tested on the original
    // value.
    if (mainShipId < 0 || colour >= bulletPrefabs.size()) co_return;
    int w = 0;
    for (int i = 0; i < bulletAmount; ++i) {
        // Tested before a bullet rather than after it, so no pause follows the last row: 6 bullets
        // in 3 ways make two rows with one delay between them.
        if (w >= wayNum) {
            w = 0;
            if (nextLineDelay > 0) co_await RylUtil::WaitForSeconds(nextLineDelay);
        }
        if (special) co_await eng::WaitForSeconds(turnTime);
        // Read again after the waits, since the drone may have turned while the coroutine slept.
        centerAngle = transform().rotation();
        SupportShipBullet* b = GetBullet(bulletPrefabs[colour].Get(), transform().position(), transform().rotation());
        ShotBullet(b, centerAngle + shots::FanOffset(w, wayNum, betweenAngle));
        ++w;
    }
}

void SupportShipShotControl::Start() {
    mainShipId = MainShipData::MainShip;
    // The ship itself flies as ship 1 then (the ship section), so do its drones.
    if (!MainShipData::ValidId(mainShipId)) mainShipId = 1;
}

void SupportShipShotControl::Shot(int index) {
    if (index < 0 || static_cast<size_t>(index) >= shotInfos.size()) return;
    if (SupportShipBaseShot* s = shotInfos[static_cast<size_t>(index)].supportShipBaseShot.Get()) s->Shot(mainShipId);
}

void SupportShipShotControl::RemapReferences(const eng::CloneMap& map) {
    for (auto& s : shotInfos) s.supportShipBaseShot.Remap(map);
}
