#pragma once
// A player bullet that damages the area around it when it ends.
#include "combat/bullets/PlayerBullet.h"

class ExplodePlayerBullet : public PlayerBullet {
public:
    eng::Handle<eng::GameObject> explodeBulletEffect;

    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<ExplodePlayerBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }
    void DestroyIt() override;
};
