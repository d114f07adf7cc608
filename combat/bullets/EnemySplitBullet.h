#pragma once
// An enemy bullet that bursts into splitBulletNum children when its flight
// ends, spread evenly around from splitAngle. Children are plain copies
// outside the pool and the registry, at half the damage.
#include "shots/BotSplitBullet.h"

class EnemySplitBullet : public BotSplitBullet {
public:
    EnemySplitBullet() = default;
    EnemySplitBullet(const EnemySplitBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemySplitBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void DestroyIt() override;

private:
    void FinishCopy(BotSplitBullet& copy) override;
};
