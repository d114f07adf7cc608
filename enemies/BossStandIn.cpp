/*
 * Drops a boss from above to a line near the top, then sways it sideways on a sine.
 */
#include "enemies/BossStandIn.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

const char* BossStandIn::KindName() const { return name_; }

void BossStandIn::OnEnable() {
    std::snprintf(name_, sizeof name_, "Boss%02d", bossNumber);
    Boss::OnEnable();
}

void BossStandIn::Update() {
    Boss::Update();
    if (destroyed || Halted()) return;
    const float dt = eng::Time::deltaTime();
    eng::Vector3 p = transform().position();
    const float top = halfHeight - 3.5f;
    if (p.y > top) {
        // The clamp lands exactly on top, so the next frame fails the strict test and the sway
        // starts.
        p.y = std::max(top, p.y - moveSpeed * dt);
    } else {
        swayTime_ += dt;
        p.x = std::sin(swayTime_ * swaySpeed) * (halfWidth - 4.0f);
    }
    transform().SetPosition(p);
}
