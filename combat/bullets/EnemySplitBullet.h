#pragma once
// An enemy bullet that bursts into splitBulletNum children when its flight
// ends (not when the registry clears it). Children are plain copies outside
// the pool and the registry, at half the damage, and never split again.
#include "shots/BotBullet.h"

class EnemySplitBullet : public BotBullet {
public:
    eng::Handle<eng::GameObject> explodeFxPrefab;
    bool randomAngle = false;
    float splitAngle = 20;
    int splitCount = 0;
    float scaleBullet = 1;
    float timeBonus = 0;
    int splitBulletNum = 0;
    eng::Vector3 newBulletSize{1, 1, 1};

    EnemySplitBullet() = default;
    EnemySplitBullet(const EnemySplitBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemySplitBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void DestroyIt() override;

private:
    void Split();
};
