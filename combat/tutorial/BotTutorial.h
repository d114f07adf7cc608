#pragma once
// The first-launch tutorial's target dummy: it shows the damage it takes but
// has no hit points; the tutorial script ends it with Die.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "shots/Damage.h"

namespace eng {
class GameObject;
}

class BotTutorial : public eng::Behaviour<BotTutorial> {
public:
    float moveSpeed = 0.0f, rotateSpeed = 0.0f;  // scene
    eng::Handle<eng::GameObject> player;
    eng::Handle<eng::GameObject> dieFxPrefab;  // scene

    void Start() override;
    void TakeDamage(Damage hit);
    // Bound in the tutorial scene; leaves the second tutorial's list of dummies.
    void Die();
};
