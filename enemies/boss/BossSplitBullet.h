#pragma once
// A boss round that splits into smaller copies when its flight ends (not when
// the registry clears it). The children are fresh copies outside the pool,
// destroyed at their end; they are registered, so the wave-change and
// ship-death clears take them too, and they never split again.
#include "shots/BotBullet.h"

enum class SplitInfo : uint8_t { SPLIT_TWO, SPLIT_CIRCLE };

class BossSplitBullet : public BotBullet {
public:
    SplitInfo splitInfo = SplitInfo::SPLIT_TWO;          // scene
    eng::Handle<eng::GameObject> explodeFxPrefab;        // scene, may be absent
    bool randomAngle = false;                            // scene
    float splitAngle = 20;
    int splitCount = 0;  // 0 for a fired round, 1 for a child
    float scaleBullet = 1;                               // scene
    float timeBonus = 0;                                 // scene
    int splitBulletNum = 2;                              // scene
    eng::Vector3 newBulletSize{0.7f, 0.7f, 1};           // scene

    BossSplitBullet() { allowMove = true; }
    BossSplitBullet(const BossSplitBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<BossSplitBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void DestroyIt() override;

private:
    void Split();
};
