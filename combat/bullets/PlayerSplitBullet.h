#pragma once
// A player bullet that breaks into four smaller bullets when it ends, in a
// cross from a random start or in a fan; cross children may explode.
#include "combat/bullets/PlayerBullet.h"

class PlayerSplitBullet : public PlayerBullet {
public:
    enum class BulletInfo { SPLIT, SPLIT_AND_EXPLODE };

    BulletInfo bulletInfo = BulletInfo::SPLIT;
    bool plusSplit = false;
    eng::Handle<eng::GameObject> splitFxPrefab;
    float splitAngle = 15;
    int splitCount = 0;
    float newSpeed = 8;
    float scaleBullet = 1.5f;
    float timeAdd = 0;
    eng::Handle<eng::GameObject> explodeBulletEffect;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<PlayerSplitBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }
    void DestroyIt() override;

    // The four children's turns from the parent's heading (cross: from the
    // random start angle).
    static void ChildOffsets(bool cross, float angle, float out[4]);
};
