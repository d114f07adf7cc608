#pragma once
// A boss round that splits into smaller copies when its flight ends, turned
// to alternate sides (+splitAngle, -splitAngle, ...). The children are fresh
// copies outside the pool, destroyed at their end; they are registered, so
// the wave-change and ship-death clears take them too.
#include <cstdint>

#include "shots/BotSplitBullet.h"

enum class SplitInfo : uint8_t { SPLIT_TWO, SPLIT_CIRCLE };

class BossSplitBullet : public BotSplitBullet {
public:
    SplitInfo splitInfo = SplitInfo::SPLIT_TWO;  // scene; the split's fields too

    BossSplitBullet() {
        allowMove = true;
        splitBulletNum = 2;
        newBulletSize = {0.7f, 0.7f, 1};
    }
    BossSplitBullet(const BossSplitBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<BossSplitBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void DestroyIt() override;

private:
    void FinishCopy(BotSplitBullet& copy) override;
};
