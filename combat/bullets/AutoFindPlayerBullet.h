#pragma once
// An enemy bullet that turns toward the ship from timeToActive after it is
// fired until timeToStopFollow of flight, and vanishes (without hurting)
// once within a unit of the point it chases.
#include "shots/BotBullet.h"

class AutoFindPlayerBullet : public BotBullet {
public:
    float rotateSpeed = 20;
    float timeToActive = 0;
    eng::Vector2 player;
    bool allowFindPlayer = false;
    static constexpr float offset = 90;
    float distance = 0;
    float timeToStopFollow = 0;

    AutoFindPlayerBullet() = default;
    AutoFindPlayerBullet(const AutoFindPlayerBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<AutoFindPlayerBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void OnEnable() override;
    void Update() override;
    void FindPlayer() { allowFindPlayer = true; }
};
