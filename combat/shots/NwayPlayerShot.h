#pragma once
// A volley of fanned lines: wayNum bullets per line, lines nextLineDelay
// apart, the bullet kinds mixed by the column pattern. The fan follows the
// ship while it turns during the volley.
#include "combat/shots/PlayerBaseShot.h"
#include "combat/shots/ShotPattern.h"

class NwayPlayerShot : public PlayerBaseShot {
public:
    using WayInfo = shots::WayInfo;

    int wayNum = 1;
    WayInfo wayInfo = WayInfo::B1000;
    float centerAngle = 180;
    float betweenAngle = 10;
    float nextLineDelay = 0.2f;
    float turnTime = 0;
    bool test = false;
    float bonusAngle = 0;
    eng::Handle<eng::GameObject> simpleBullet, splitBullet, exploreBullet, autoFindEnemyBullet;
    eng::Handle<PlayerBulletController> playerBulletController;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<NwayPlayerShot>(*this); }
    void OnEnable() override;
    void Update() override;
    void Shot() override;
    std::string CheckTuning() const override;

private:
    eng::Routine ShotCoroutine();
    const eng::GameObject* BulletOf(shots::BulletKind kind) const;
};
