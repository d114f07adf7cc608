/*
 * Turns, aims or times out the bosses' laser and shield objects frame by frame.
 */
#include "enemies/boss/BossLasers.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void LaserRotator::Start() {
    // Start runs once per object: later activations keep turning at once.
    Invoke("AllowRotate", timeDelay, &LaserRotator::AllowRotate);
}

void LaserRotator::Update() {
    if (!allowRotate) return;
    transform().SetRotation(transform().rotation() + rotateSpeed * eng::Time::deltaTime());
}

void LaserWipeUp::Update() {
    // Set afresh each frame from the parent's local rotation: a parent at 30 gives 210.
    if (const eng::GameObject* p = parent.Get()) transform().SetRotation(p->transform().localRotation + 180.0f);
}

void LaserWipeUp::RemapReferences(const eng::CloneMap& map) { parent.Remap(map); }

void BossShield::OnEnable() {
    // Each activation starts a full period and a new count.
    left_ = duration;
    blocked = 0;
}

void BossShield::Update() {
    left_ -= eng::Time::deltaTime();
    if (left_ <= 0) gameObject()->SetActive(false);
}
