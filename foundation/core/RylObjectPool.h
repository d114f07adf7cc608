#pragma once
// Pooled spawning for bullets, enemies and effects, over the engine's pools:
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
