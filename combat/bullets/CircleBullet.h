#pragma once
// An enemy bullet that flies for timePause, holds still (its life standing
// still too) for timeToContinue, then flies on.
#include "shots/BotBullet.h"

class CircleBullet : public BotBullet {
public:
    float timeStop = 0;
    float timeToContinue = 0;
    float timePause = 0;

    CircleBullet() = default;
    CircleBullet(const CircleBullet&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<CircleBullet>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void OnEnable() override;
    void Update() override;
    void StopBullet() { allowMove = false; }
};
