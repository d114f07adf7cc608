#pragma once
// An enemy bullet that gains speedBonus units per second every second of its
// flight, except inside the relativity field.
#include "shots/BotBullet.h"

class EnemyIncreaseSpeedBullet : public BotBullet {
public:
    float speedBonus = 0;

    EnemyIncreaseSpeedBullet() = default;
    EnemyIncreaseSpeedBullet(const EnemyIncreaseSpeedBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override {
        return std::make_unique<EnemyIncreaseSpeedBullet>(*this);
    }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void Update() override;
};
