// The node pickup template that enemies drop (Bot's pulsePrefab).
#include "combat/pulse/Pulse.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddNodePickup(GamePlayBuild& b) {
    eng::GameObject* pickup = eng::NewTemplate(kNodePickupTemplate);
    auto* pulse = pickup->AddComponent<Pulse>();
    pulse->speed = 10.0f;
    pulse->timeToAllow = 0.6f;
    // The pickup's own scale is drawn in [1, 2]; the sprite is sized under it.
    eng::GameObject* body = eng::NewObject("Body", pickup);
    body->transform().localScale = {0.45f, 0.45f, 1};
    auto* sprite = body->AddComponent<eng::SpriteRenderer>("node");
    sprite->sortingLayerName = "Effect";
    b.templates[kNodePickupTemplate] = pickup;
}

}  // namespace scenes
