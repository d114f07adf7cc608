#include "combat/bullets/AutoFindPlayerBullet.h"

#include <string>

#include "combat/GameController.h"
#include "engine/core/World.h"

namespace {
// The timed search's name, made once rather than for each round that arms it.
const std::string kFindPlayer = "FindPlayer";
}  // namespace

void AutoFindPlayerBullet::OnEnable() {
    BotBullet::OnEnable();
    allowFindPlayer = false;
    Invoke(kFindPlayer, timeToActive, [this] { FindPlayer(); });
}

void AutoFindPlayerBullet::Update() {
    Flight();
    if (!inFlight()) return;
    if (allowFindPlayer) {
        if (GameController* gc = GameController::Instance.Get())
            if (eng::GameObject* ship = gc->player.Get()) {
                // Stored, so that if the ship disappears the bullet keeps chasing its last known
                // point.
                const eng::Vector3 p = ship->transform().position();
                player = {p.x, p.y};
            }
        eng::Transform& t = transform();
        const eng::Vector3 at = t.position();
        const eng::Vector2 to{player.x - at.x, player.y - at.y};
        // HeadingOf already takes the 90-degree offset off the aim angle.
        t.SetRotation(eng::Mathf::LerpAngle(t.rotation(), eng::Mathf::HeadingOf(to), rotateSpeed * eng::Time::deltaTime()));
        // Without this, Flight would turn a bullet with accelerationTurn back to its old heading.
        baseAngle = t.rotation();
        distance = to.Magnitude();
        if (distance <= 1) {
            DestroyIt();
            return;
        }
    }
    if (timeCount >= timeToStopFollow) allowFindPlayer = false;
}
