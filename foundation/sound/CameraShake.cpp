/*
 * Moves the object by a coroutine that writes a new random local position each frame and restores
 * the stored one at the end.
 */
#include "foundation/sound/CameraShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

void CameraShake::Start() { pos = transform().localPosition; }

void CameraShake::StartShake() { StartCoroutine(Shake(duration, magnitude)); }

// Passes its own 0.2 s and 0.6, so tuning the public fields changes StartShake alone.
void CameraShake::CameraLevelUpShake() { StartCoroutine(Shake(0.2f, 0.6f)); }

eng::Routine CameraShake::Shake(float d, float m) {
    elapsed = 0.0f;
    while (elapsed < d) {
        const float x = eng::Random::Range(-1.0f, 1.0f) * m;
        const float y = eng::Random::Range(-1.0f, 1.0f) * m;
        transform().localPosition = {x, y, pos.z};
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
    transform().localPosition = pos;
}
