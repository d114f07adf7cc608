#pragma once
// The mine of the mine skill: drifts, and blows up after its fuse or when an
// enemy touches it. Not a bullet: it is not registered and outlives a wave
// change.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Layers.h"

namespace eng {
class Collider2D;
class GameObject;
}  // namespace eng

class PlayerBomb : public eng::Behaviour<PlayerBomb> {
public:
    float timeCount = 0;
    float timeToExplode = 5;
    eng::Handle<eng::GameObject> explodeFxPrefab;
    float damage = 0;
    float speed = 0.5f;
    float explodeRadius = 3;
    uint32_t botLayerMask = eng::LayerMask::kAll;
    static const std::string BotTag;
    static const std::string MineTag;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void Explode();

private:
    eng::Vector3 origin_;
    bool exploded_ = false;
};
