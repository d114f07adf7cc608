#pragma once
// The emitters of one enemy, fired together: each gets its own muzzle flash
// and its own shot sound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BotBaseShot;

class EnemyBulletController : public eng::Behaviour<EnemyBulletController> {
public:
    std::vector<eng::Handle<BotBaseShot>> baseShot;  // firing order
    eng::Handle<eng::GameObject> impactGunPrefab;     // the muzzle flash
    eng::Handle<eng::GameObject> effectParent;

    void Shot();
    // A flash at the point, gone after half a second.
    void GetImpactGun(eng::Vector3 position, float rotation);

    void RemapReferences(const eng::CloneMap& map) override;
};
