#pragma once
// A drone's guns: the shot control holds the drone's four patterns and fires
// the one the column asks for, in the main ship's bullet colour.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
class SupportShipBullet;

class SupportShipBaseShot : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> bulletPrefabs;  // scene: one per main ship id
    int bulletAmount = 1;                                     // scene

    virtual void Shot(int mainShipId) = 0;

    // A bullet of the template from the pool, under the run's projectile
    // parent when there is one; never registered. nullptr without a bullet.
    SupportShipBullet* GetBullet(const eng::GameObject* tmpl, eng::Vector3 position, float rotation);
    // Launch at `heading`; a missing bullet is ignored.
    static void ShotBullet(SupportShipBullet* bullet, float heading);

protected:
    SupportShipBaseShot() = default;
    SupportShipBaseShot(const SupportShipBaseShot&) = default;
};

class SupportShipNwayShot : public SupportShipBaseShot {
public:
    int wayNum = 1;
    float centerAngle = 180.0f;  // follows the drone's heading every frame
    float betweenAngle = 10.0f;
    float nextLineDelay = 0.2f;
    float turnTime = 0.0f;
    bool special = false;  // wait turnTime before each bullet

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<SupportShipNwayShot>(*this); }
    void Update() override;
    void Shot(int mainShipId) override;

private:
    eng::Routine ShotCoroutine(int mainShipId);
};

class SupportShipShotControl : public eng::Behaviour<SupportShipShotControl> {
public:
    struct ShotInfo {
        eng::Handle<SupportShipBaseShot> supportShipBaseShot;
    };
    int mainShipId = 1;
    std::vector<ShotInfo> shotInfos;  // scene: the four patterns

    void Start() override;
    // Fires pattern `index`; an index without a pattern fires nothing.
    void Shot(int index);
    void RemapReferences(const eng::CloneMap& map) override;
};
