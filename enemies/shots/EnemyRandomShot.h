#pragma once
// Bullets scattered at random headings inside a range around the ship's
// direction (or the emitter's own), in random order, over several turns.
#include <vector>

#include "enemies/shots/BotBaseShot.h"

class EnemyBulletController;

class EnemyRandomShot : public BotBaseShot {
public:
    eng::Handle<EnemyBulletController> enemyBulletController;
    // The range's centre. Aimed at the ship, it is worked out from `direction`
    // when a bullet reads it (CenterAngle), not every frame.
    float randomCenterAngle = 180;
    float randomRangeSize = 360;
    float randomSpeedMin = 1, randomSpeedMax = 3;
    float randomDelayMin = 0.01f, randomDelayMax = 0.1f;
    bool evenlyDistribute = true;
    bool followBotDir = false;

    EnemyRandomShot() = default;
    EnemyRandomShot(const EnemyRandomShot&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemyRandomShot>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }
    void RemapReferences(const eng::CloneMap& map) override;

    void Update() override;
    void Shot() override;
    // The centre as of the last update.
    float CenterAngle();

private:
    eng::Routine ShotCoroutine();
};
