#pragma once
// A player bullet that homes on an enemy and, when it ends, releases wandering
// homing copies of itself; the copies then explode or break into four plain
// bullets as bulletInfo says.
#include "combat/bullets/PlayerBullet.h"

class AutoFindEnemyBullet : public PlayerBullet {
public:
    enum class BulletInfo { AUTO_FIND, AUTO_FIND_AND_EXPLODE, AUTO_FIND_AND_SPLIT };

    BulletInfo bulletInfo = BulletInfo::AUTO_FIND;
    float timeFindCount = 0, timeToFind = 0.3f;
    float timeChangeDirCount = 0, timeToChangeDir = 0.2f;
    float timeToSplit = 0.6f;
    float findRadius = 8;
    float rotateSpeed = 6;
    float rotateSpeedAround = 150;
    float newSpeed = 9;
    float timeLifeBonus = 0.5f;
    float offset = 90;
    eng::Handle<eng::GameObject> enemy;
    bool twoSplit = false;
    bool isEnemyFound = false, allowFind = true, allowShoot = true;
    bool allowChangeDir = false;
    float zAngle = 0;
    int randomValue = 0;
    eng::Handle<eng::GameObject> splitFxPrefab;
    int explodeCount = 0;
    eng::Handle<eng::GameObject> explodeBulletEffect;
    eng::Handle<eng::GameObject> splitBulletPrefab;
    float splitAngle = 0;
    float timeAdd = 0.2f;
    float scaleBullet = 1.5f;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<AutoFindEnemyBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }
    void OnEnable() override;
    void Update() override;
    void DestroyIt() override;
    void Split();

private:
    void Wander(float dt);
    void Search();
    void Home(float dt);
    void MakeCopies(int count, bool ratioDamage);
    void SplitFour();
    void Adopt(PlayerBullet* piece);
};
