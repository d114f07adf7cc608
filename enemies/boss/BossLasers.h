#pragma once
// The small components of the bosses' laser objects: a beam that starts
// turning a moment after it first shows, a sweep that keeps pointing out of
// its parent's back, and boss 1's shield, which switches itself off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

class LaserRotator : public eng::Behaviour<LaserRotator> {
public:
    float rotateSpeed = 0;    // scene: degrees per second
    float timeDelay = 0.5f;
    bool allowRotate = false;

    void Start() override;
    void Update() override;
    void AllowRotate() { allowRotate = true; }
};

class LaserWipeUp : public eng::Behaviour<LaserWipeUp> {
public:
    eng::Handle<eng::GameObject> parent;  // scene

    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;
};

// Boss 1's shield: while its object is active the boss takes no weapon hit;
// it goes off by itself after `duration` seconds.
class BossShield : public eng::Behaviour<BossShield> {
public:
    float duration = 3.5f;  // scene
    int blocked = 0;        // hits taken since it went up

    void OnEnable() override;
    void Update() override;

private:
    float left_ = 0;
};
