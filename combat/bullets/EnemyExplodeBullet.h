#pragma once
// An enemy bullet that leaves an explosion object where its flight ends (not
// when the registry clears it).
#include "shots/BotBullet.h"

class EnemyExplodeBullet : public BotBullet {
public:
    eng::Handle<eng::GameObject> explodePrefab;
    eng::Handle<eng::GameObject> impactBullet;

    EnemyExplodeBullet() = default;
    EnemyExplodeBullet(const EnemyExplodeBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemyExplodeBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void DestroyIt() override;
};
