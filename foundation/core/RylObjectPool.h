#pragma once
// Pooled spawning for bullets, enemies and effects, by the name the run's code
// knows it by; a take through eng::Pool::Spawn, from the same pools:
//   RylObjectPool::Instance()->GetObjectPoolGo(bulletTemplate, muzzle, angle);
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/core/SingletonComponent.h"

class RylObjectPool : public SingletonComponent<RylObjectPool> {
public:
    // A copy of the template from its pool at the world position and z angle;
    // nullptr for a missing template.
    eng::GameObject* GetObjectPoolGo(const eng::GameObject* tmpl, eng::Vector3 position, float rotation);
};
