#pragma once
// The plain gunners: they close in on the ship and fire on a timer or when
// near enough.
#include "enemies/kinds/EnemySteps.h"

// Thrusts toward the ship until within its drawn stop distance (and in reach
// on screen), then warns, fires 1.2 s later and rests timeToNextTurn.
class Enemy000 : public BotKind<Enemy000, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy000";
    void Start() override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};

// As Enemy000, but fires at once and rests a drawn minTime..maxTime.
class Enemy002 : public BotKind<Enemy002, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy002";
    void OnEnable() override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};

// Always advancing on the ship; fires every 2 to 3 s it spends on screen.
class Enemy003 : public BotKind<Enemy003, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy003";
    void OnEnable() override;

protected:
    void Tick(float dt) override;
};

// Always thrusting at the ship; fires every 5 s, on screen or not.
class Enemy008 : public BotKind<Enemy008, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy008";

protected:
    void Tick(float dt) override;
};
