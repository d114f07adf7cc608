/*
 * Carries a pickup into the pulse table and adds a dot there on arrival. Start schedules
 * AllowMove, and until that fires Update does nothing. After that, Update asks the table for a
 * target each frame, steps towards it with Glide, and on arrival counts the node, adds the dot and
 * destroys the object.
 */
#include "combat/pulse/Pulse.h"

#include <cmath>

#include "combat/pulse/DotsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/save/GameData.h"

void Pulse::OnEnable() {
    randomScale = eng::Random::Range(1.0f, 2.0f);
    transform().localScale = {randomScale, randomScale, 1};
}

void Pulse::Start() { Invoke("AllowMove", timeToAllow, &Pulse::AllowMove); }

bool Pulse::Glide(eng::Vector2 target, float dt) {
    targetPosition = target;
    const eng::Vector3 p3 = transform().position();
    eng::Vector2 pos{p3.x, p3.y};
    if (dt > 0.0f && std::isfinite(dt)) {
        const float smooth = std::max(kMinSmoothTime, dt * speed);
        eng::Vector2 next = eng::Mathf::SmoothDamp(pos, target, velocity, smooth, dt);
        // A result that is not finite is dropped and the velocity cleared, so one bad step cannot
        // spoil the position or the frames after it.
        if (std::isfinite(next.x) && std::isfinite(next.y)) {
            pos = next;
            transform().SetPosition({pos.x, pos.y, p3.z});
        } else {
            velocity = {};
        }
    }
    return eng::Vector2::Distance(target, pos) <= 0.1f;
}

void Pulse::Update() {
    if (!allowMove) return;
    DotsController* table = DotsController::Instance.Get();
    // Asked again each frame, so the pickup changes course when the table's answer changes. A
    // missing table gives nullopt as well.
    auto target = !table ? std::nullopt : tutorial ? table->GetNodeTutPosition(j) : table->GetNodePosition();
    if (!target) {
        // Every slot is taken: the pickup ends with nothing to add, and no node is counted.
        eng::Log::Info("pulse table: full, node pickup dropped");
        eng::Destroy(gameObject());
        return;
    }
    if (!Glide(*target, eng::Time::deltaTime())) return;
    ++GameData::Node;
    if (tutorial) table->AddDotTut(j);
    else table->AddDot();
    eng::Destroy(gameObject());
}
