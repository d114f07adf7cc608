#pragma once
// Hopper: draws a point, waits 1 s, glides there and fires on arrival. The
// three hoppers differ in where the point comes from and in which step moves.
#include "enemies/kinds/EnemySteps.h"

class EnemyHopper : public EnemySteps {
public:
    bool allowMove = false;
    eng::Vector3 velocity;
    float distancePos = 0.0f;
    eng::Vector3 tempPos;  // the previous target

    void Start() override;
    // The next target: more than 7 units from the ship and from tempPos.
    virtual eng::Vector2 DrawTarget() const;

protected:
    void Tick(float dt) override;
    // Distance, glide and arrival; dt is the step it runs in.
    void Hop(float dt);
    eng::Routine ChangeMovePosition();
    static constexpr float kKeepAway = 7.0f;
};
