#pragma once
// The ship's shot slots: 0 to 14 are played by the column patterns (the shot
// id a column selects), 15 is the laser of the active ship skill; minDeploy
// lays the mines. Also plays the three muzzle effects of a volley.
//
//   bulletController->Fire(shotId);   // what the weapon does at each column
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class PlayerBaseShot;

class PlayerBulletController : public eng::Behaviour<PlayerBulletController> {
public:
    static constexpr int kSlotCount = 16;
    static constexpr int kLaserSlot = 15;

    struct ShotInfo {
        eng::Handle<PlayerBaseShot> playerBaseShot;
    };

    int shotId = 0;
    float timeToLeaveParent = 0.15f;
    std::vector<ShotInfo> listShot = std::vector<ShotInfo>(kSlotCount);
    std::vector<eng::Handle<eng::GameObject>> impactGunPrefab;  // three effect templates
    eng::Handle<eng::GameObject> effectParent;                  // the muzzle point
    eng::Handle<PlayerBaseShot> minDeploy;

    // Puts a shot in a slot after checking its tuning; a bad tuning, or a slot
    // out of range, is refused with an error line and the slot left empty.
    bool SetShot(int slot, PlayerBaseShot* shot);
    bool SetMineShot(PlayerBaseShot* shot);
    // Writes shotId and fires that slot's volley; an empty slot fires nothing.
    void Fire(int id);
    PlayerBaseShot* ShotAt(int id) const;

    void GetImpactGun();
    eng::Routine LeaveParent(eng::Handle<eng::GameObject> obj, float seconds);

    void RemapReferences(const eng::CloneMap& map) override;
};
