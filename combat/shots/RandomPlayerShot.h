#pragma once
// A volley of one bullet kind at random headings within a spread around the
// ship's heading, optionally shared out evenly over four sectors, with a
// random pause between two bullets.
#include "combat/shots/PlayerBaseShot.h"

class RandomPlayerShot : public PlayerBaseShot {
public:
    eng::Handle<eng::GameObject> bulletPrefab;
    float randomCenterAngle = 180;
    float randomRangeSize = 360;
    float randomDelayMin = 0.01f, randomDelayMax = 0.1f;
    bool evenlyDistribute = true;
    eng::Handle<PlayerBulletController> playerBulletController;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<RandomPlayerShot>(*this); }
    void OnEnable() override;
    void Update() override;
    void Shot() override;
    std::string CheckTuning() const override;

private:
    eng::Routine ShotCorountine();
};
