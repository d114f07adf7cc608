#pragma once
// What the ship's abilities put into the arena. Each damages or pushes the
// units it touches and ends on its own timetable, in scaled time and
// regardless of the run's pause flag:
// - Reflector: a barrier round the ship for 6.267 s that swallows enemy
//   rounds, keeps the ship from harm, then strikes every live enemy with its
//   charge (its start charge plus every swallowed round's damage).
// - RepulsiveForce: a ring that grows for 1 s and rests for 1 s, pushing the
//   enemies it reaches away from its centre (special ones stand).
// - Vortex / VortexPoint: blades that spiral outward for 8 s, striking each
//   unit once per contact.
// - ThunderDischarge: a lightning field that jumps to a random point every
//   second for 10 s.
// - ElectricalAnomoly: balls circling the ship that strike what they touch
//   as a weapon hit (with the element).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class GameObject;
class SkeletonAnimation;
}  // namespace eng
class Bot;

class Reflector : public eng::Behaviour<Reflector> {
public:
    static constexpr const char* EnemyProjectileTag = "EnemyProjectile";
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
    float damage = 0.0f;  // scene: start charge; grows with every round swallowed

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    eng::Routine Barrier();
    static void SetShipReflector(bool on);
};

class RepulsiveForce : public eng::Behaviour<RepulsiveForce> {
public:
    static constexpr const char* BotTag = "Enemy";
    static constexpr float kGrowth = 4.0f;  // units per second, and the ring's reach
    float radius = 0.0f;
    uint32_t botLayerMask = ~0u;  // scene
    eng::Vector2 zoneOrigin, zoneDirection;
    float distance = 1.0f;
    float repulsiveForce = 50.0f;
    bool allowActive = true;
    eng::Handle<eng::GameObject> ring;  // scene: drawn at the ring's radius

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    eng::Routine Rest();
    void Push();
};

class Vortex : public eng::Behaviour<Vortex> {
public:
    float lifeSeconds = 8.0f;
    float turnSpeed = 220.0f;  // scene: degrees per second the blades turn

    void Start() override;
    void Update() override;
};

class VortexPoint : public eng::Behaviour<VortexPoint> {
public:
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
    float damage = 0.0f;       // the ship's damage at start
    float scaleAmount = 0.2f;  // scene: outward growth per second

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    eng::Routine Life();
    float skillShare_ = 0.0f;
};

class ThunderDischarge : public eng::Behaviour<ThunderDischarge> {
public:
    eng::Handle<eng::SkeletonAnimation> skeletonAnimation;
    float timeCount = 0.0f;
    float timeToChange = 1.0f;
    float lifeSeconds = 10.0f;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

private:
    void Crackle();
    float skillShare_ = 0.0f;
};

class ElectricalAnomoly : public eng::Behaviour<ElectricalAnomoly> {
public:
    static constexpr const char* EnemyTag = "Enemy";
    static constexpr const char* BossTag = "Boss";
    float damage = 0.0f;  // twice the ship's damage at start
    eng::Handle<eng::GameObject> player;
    float orbitDistance = 1.0f;
    float orbitDegreasePerSec = 100.0f;
    bool once = true;
    eng::Vector2 relativeDistance;
    eng::Handle<eng::GameObject> parent;  // scene: the orbit's starting centre

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;
};

// The unit behind a contact tagged "Enemy" or "Boss"; nullptr otherwise or when dead.
Bot* UnitOfContact(eng::Collider2D* other);
