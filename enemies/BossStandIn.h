#pragma once
// A plain boss for the boss waves until each boss has its own movement and
// attacks: it enters from above and sways across the top of the screen; the
// bar, the entry and death lines and the death are the boss base's.
#include "enemies/boss/Boss.h"

class BossStandIn : public Boss {
public:
    int bossNumber = 1;  // scene: 1..8
    float swaySpeed = 0.6f;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<BossStandIn>(*this); }
    const char* KindName() const override;

    void OnEnable() override;
    void Update() override;

private:
    float swayTime_ = 0.0f;
    char name_[8] = "Boss01";
};
