/*
 * Keeps the ship's shots in numbered slots and sets off their volleys and muzzle effects. A shot
 * must pass its own tuning check before a slot or the mine shot accepts it, so firing only has to
 * look the slot up and call Shot. The muzzle effects are spawned under effectParent, and without
 * that object none appear.
 */
#include "combat/shots/PlayerBulletController.h"

#include "combat/shots/PlayerBaseShot.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "shots/RylBullet.h"

namespace {
// A null shot is not refused, so passing nullptr to either setter empties the place and returns
// true.
bool Refuse(const PlayerBaseShot* shot, const std::string& where) {
    if (!shot) return false;
    std::string why = shot->CheckTuning();
    if (why.empty()) return false;
    eng::Log::Error("shots: " + where + " refused '" + shot->gameObject()->name + "': " + why);
    return true;
}
}  // namespace

bool PlayerBulletController::SetShot(int slot, PlayerBaseShot* shot) {
    if (slot < 0 || slot >= kSlotCount) {
        eng::Log::Error("shots: no slot " + std::to_string(slot));
        return false;
    }
    // listShot is public and may have been replaced by a shorter list; growing it here keeps the
    // indexing below within bounds.
    if (static_cast<int>(listShot.size()) < kSlotCount) listShot.resize(kSlotCount);
    if (Refuse(shot, "slot " + std::to_string(slot))) {
        listShot[static_cast<size_t>(slot)].playerBaseShot = nullptr;
        return false;
    }
    listShot[static_cast<size_t>(slot)].playerBaseShot = shot;
    return true;
}

bool PlayerBulletController::SetMineShot(PlayerBaseShot* shot) {
    if (Refuse(shot, "the mine shot")) {
        minDeploy = nullptr;
        return false;
    }
    minDeploy = shot;
    return true;
}

PlayerBaseShot* PlayerBulletController::ShotAt(int id) const {
    if (id < 0 || id >= static_cast<int>(listShot.size())) return nullptr;
    return listShot[static_cast<size_t>(id)].playerBaseShot.Get();
}

void PlayerBulletController::Fire(int id) {
    // Written even when the slot turns out to be empty, so shotId holds the last id asked for, not
    // the last one that fired.
    shotId = id;
    if (PlayerBaseShot* s = ShotAt(id)) s->Shot();
}

void PlayerBulletController::GetImpactGun() {
    eng::GameObject* parent = effectParent.Get();
    if (!parent) return;
    eng::Vector3 pos = parent->transform().position();
    float rot = parent->transform().rotation();
    for (size_t i = 0; i < impactGunPrefab.size() && i < 3; ++i) {
        eng::GameObject* tmpl = impactGunPrefab[i].Get();
        if (!tmpl) continue;
        eng::GameObject* fx = eng::Pool::Spawn(tmpl, pos, rot, parent);
        if (!fx) continue;
        if (auto* life = fx->GetComponent<EffectLifetime>()) life->secondsLeft = 1.0f;
        else eng::Destroy(fx, 1.0f);
        // Only the third effect is detached, after timeToLeaveParent, and then stops following the
        // ship; the first two stay on the muzzle for their one second.
        if (i == 2) StartCoroutine(LeaveParent(fx, timeToLeaveParent));
    }
}

eng::Routine PlayerBulletController::LeaveParent(eng::Handle<eng::GameObject> obj, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (eng::GameObject* g = obj.Get()) g->transform().SetParent(nullptr, true);
}

void PlayerBulletController::RemapReferences(const eng::CloneMap& map) {
    for (auto& s : listShot) s.playerBaseShot.Remap(map);
    effectParent.Remap(map);
    minDeploy.Remap(map);
}
