#pragma once
// Fans of bullets aimed at the ship (or along a marker's angle), in lines of
// wayNum, one bullet at a time in sequence mode, or as a chain of follow-up
// volleys that open wider each time.
#include "enemies/shots/BotBaseShot.h"

class EnemyBulletController;

class EnemyNwayShot : public BotBaseShot {
public:
    eng::Handle<EnemyBulletController> enemyBulletController;
    bool enemy010 = false;
    bool special = false;
    bool sequence = false;
    bool followPlayerDir = false;
    int wayCount = 0;
    int wayNum = 1;
    // The fan's centre. Aimed at the ship, it is worked out from `direction`
    // when a volley reads it (CenterAngle), not every frame: most frames fire nothing.
    float centerAngle = 180;
    float betweenAngle = 0;
    float nextLineDelay = 0.2f;
    float timeDelay = 0;
    float turnTime = 0;
    float timeToNextTurn = 0;
    int count = 0;
    float currentBetweenAngle = 0;

    EnemyNwayShot() = default;
    EnemyNwayShot(const EnemyNwayShot&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemyNwayShot>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }
    void RemapReferences(const eng::CloneMap& map) override;

    void Update() override;
    void Shot() override;
    // The centre as of the last update.
    float CenterAngle();

private:
    eng::Routine ShotCoroutine();
};
