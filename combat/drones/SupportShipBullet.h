#pragma once
// A drone's bullet: not a RylBullet, never registered, flying on through the
// run's pause and the wave change. It deals plain damage (no critical hit, no
// element) to the first enemy or boss it touches. An AutoFind bullet that
// reaches the end of its life releases two half-speed copies that wander and
// then home; a Split bullet releases four in a cross.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class GameObject;
class ParticleSystem;
class TrailRenderer;
}  // namespace eng

class SupportShipBullet : public eng::Behaviour<SupportShipBullet> {
public:
    enum class BulletInfo { Normal = 0, AutoFind = 1, Split = 2 };
    static constexpr const char* EnemyTag = "Enemy";
    static constexpr const char* BossTag = "Boss";
    static constexpr float DISTANCE = 0.5f;

    BulletInfo bulletInfo = BulletInfo::Normal;  // scene
    float damage = 0.0f;                         // set at each spawn
    float moveSpeed = 12.0f, timeLife = 1.2f;    // scene
    float timeCount = 0.0f;
    float baseAngle = 0.0f, zAngle = 0.0f;
    std::vector<eng::Handle<eng::TrailRenderer>> trailRenderers;   // scene
    std::vector<eng::Handle<eng::ParticleSystem>> particleSystems;  // scene
    eng::Handle<eng::GameObject> splitFxPrefab;                     // scene
    int splitCount = 0;  // generation: 0 for a fired bullet
    float splitAngle = 0.0f;
    float timeChangeDirCount = 0.0f, timeToChangeDir = 0.2f;
    int randomValue = 0;
    float rotateSpeedAround = 0.0f;
    float timeFindCount = 0.0f, timeToFind = 0.4f;
    bool allowChangeDir = false, allowFind = false, isEnemyFound = false, allowShoot = false;
    eng::Vector2 bulletOrigin, bulletDirection;
    float findRadius = 5.0f;
    uint32_t enemyLayerMask = ~0u;  // scene
    eng::Handle<eng::GameObject> enemy;
    float offset = 90.0f;
    float rotateSpeed = 5.0f;
    // The template it came from, for its copies (scene).
    eng::Handle<eng::GameObject> prefab;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void RemapReferences(const eng::CloneMap& map) override;

    // Launch heading.
    void GetAngle(float heading);
    // The end of its life (also when a homing target vanishes): the copies, then gone.
    void EndOfLife();

private:
    void Wander(float dt);
    void Search();
    void Home(float dt);
    void Gone();
    // A copy of generation 1 at this bullet's place, heading turned by `turn`.
    SupportShipBullet* Copy(float turn, bool wander);
    bool gone_ = false;
};
