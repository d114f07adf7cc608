#pragma once
// A plain boss for the boss waves until the bosses have their own machinery:
// it enters from above, sways across the top of the screen and dies through
// the boss death, which ends the boss wave (and on wave 40 the chapter).
#include "enemies/Bot.h"

class BossStandIn : public Bot {
public:
    int bossNumber = 1;  // scene: 1..8
    float swaySpeed = 0.6f;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<BossStandIn>(*this); }
    const char* KindName() const override;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void TakeDamage(float dmg, bool isCritical) override;
    void BossDeath() override;

private:
    float swayTime_ = 0.0f;
    char name_[8] = "Boss01";
};
