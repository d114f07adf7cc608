#pragma once
// The kamikaze that re-enters: it locks the ship's position, flies that way,
// fires a second in, and once it has been out of sight after five more seconds
// it reappears off screen far from the ship and locks again. It dies when it
// rams the ship.
#include "enemies/kinds/EnemySteps.h"

class Enemy011 : public BotKind<Enemy011, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy011";
    // The least distance from the ship of a re-entry point.
    static constexpr float kReentryDistance = 24.0f;
    eng::Vector3 movePos;  // travel direction
    bool allowChangePosition = false;
    eng::Handle<eng::GameObject> impactFxPrefab;  // template

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    // A point off screen more than kReentryDistance from the ship, by the
    // capped draw: where none turns up the farthest candidate is taken.
    eng::Vector2 ReentryPoint() const;

protected:
    void Tick(float dt) override;

private:
    eng::Routine AllowChangePosition();
};
