/*
 * Chases the target with a velocity proportional to the gap and holds its own rotation at 0; Start
 * looks the target up by tag when none is set.
 */
#include "combat/controls/PlayerAbilities.h"

#include "engine/core/World.h"

void PlayerAbilities::Start() {
    if (!target) target = eng::FindWithTag("Player");
}

void PlayerAbilities::FixedUpdate() {
    if (!target) return;
    eng::Transform& t = transform();
    t.SetRotation(0);
    const eng::Vector3 me = t.position();
    const eng::Vector3 to = target->transform().position();
    // At speed 5 and a 0.02 second step, each step closes a tenth of the gap.
    xPos = (to.x - me.x) * speed;
    yPos = (to.y - me.y + delay) * speed;
    const float dt = eng::Time::fixedDeltaTime();
    t.SetPosition({me.x + xPos * dt, me.y + yPos * dt, me.z});
}

void PlayerAbilities::RemapReferences(const eng::CloneMap& map) {
    abilityList.Remap(map);
    target.Remap(map);
    burningCircuit.Remap(map);
    relativityField.Remap(map);
    repulsiveForce.Remap(map);
    electricalAnomoly.Remap(map);
    invicibilityCore.Remap(map);
}
