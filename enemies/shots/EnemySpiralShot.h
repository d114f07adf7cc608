/*
 * Settings for a volley whose headings start at startAngle and grow by shiftAngle with each
 * bullet.
 */
#pragma once
// One bullet after another at a steadily advancing absolute heading.
#include "enemies/shots/BotBaseShot.h"

class EnemySpiralShot : public BotBaseShot {
public:
    float startAngle = 180;
    // From 180 in steps of 5, the third bullet goes at 190.
    float shiftAngle = 5;
    float betweenDelay = 0;
    // Heading of the latest bullet, shared by overlapping volleys.
    float angle = 0;

    EnemySpiralShot() = default;
    EnemySpiralShot(const EnemySpiralShot&) = default;
    std::unique_ptr<eng::Component> Clone() const override { return std::make_unique<EnemySpiralShot>(*this); }
    bool CopyFrom(const eng::Component& src) override { return eng::CopyInPlace(*this, src); }

    void Shot() override;

private:
    eng::Routine ShotCoroutine();
};
