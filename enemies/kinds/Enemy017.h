#pragma once
// Gunner with aim lines: approaches, locks the ship's position, holds still
// while its lines swing onto the lock, fires, folds the lines back.
#include <vector>

#include "enemies/kinds/EnemySteps.h"

class Enemy017 : public BotKind<Enemy017, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy017";
    std::vector<eng::Handle<eng::GameObject>> target;  // scene: the aim lines
    float basicAngle = 90.0f;                           // scene
    float currentBotAngle = 0.0f;
    eng::Vector3 targetPosition;
    bool allowMove = false;
    bool allowTarget = false;

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};
