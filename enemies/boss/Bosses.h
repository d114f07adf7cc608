#pragma once
// The eight bosses: how each enters, moves or teleports, which attack it
// chooses and how long it pauses after it, and when it starts summoning.
#include "enemies/boss/Boss.h"

namespace eng {
class TweenRotation;
}

// Bosses 1 and 2 hunt: roam, then turn toward the ship and strike when it is
// in the box ahead, pause, and roam again. Their face is their negative up
// axis, where the attacks point (the boss's angle + 180).
class HuntingBoss : public Boss {
public:
    bool allowChangeDir = true;
    bool allowRotate = false;
    float maxDistance = 50.0f;

    void Start() override;
    void Update() override;
    // Draws and fires an attack, setting the pause after it.
    virtual void SelectShot() = 0;

private:
    eng::Routine MoveAndShot(float time);
    eng::Routine ShotCoroutine();
    void TurnToward(eng::Vector2 target);
};

class Boss01 : public BotKind<Boss01, HuntingBoss> {
public:
    static constexpr const char* kKind = "Boss01";
    void TakeDamage(Damage hit) override;
    void SelectShot() override;
};

class Boss02 : public BotKind<Boss02, HuntingBoss> {
public:
    static constexpr const char* kKind = "Boss02";
    void TakeDamage(Damage hit) override;
    void SelectShot() override;
};

// Bosses 3 and 4 glide between four points and attack by the point they stand on.
class PointBoss : public Boss {
public:
    int randomValue = 0;

    void Update() override;

protected:
    virtual void SelectShot() = 0;
    virtual eng::Routine ShotCoroutine() = 0;
    void SetMovePos();
    void LaserRun(int attackId, int toPoint);

private:
    eng::Routine ShotLaserCoroutine(int attackId, int toPoint);
};

class Boss03 : public BotKind<Boss03, PointBoss> {
public:
    static constexpr const char* kKind = "Boss03";
    eng::Handle<eng::TweenRotation> tweenRotation;  // scene: the turn at the summon threshold
    void Start() override;
    void TakeDamage(Damage hit) override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void SelectShot() override;
    eng::Routine ShotCoroutine() override;
};

class Boss04 : public BotKind<Boss04, PointBoss> {
public:
    static constexpr const char* kKind = "Boss04";
    void Start() override;
    void TakeDamage(Damage hit) override;

protected:
    void SelectShot() override;
    eng::Routine ShotCoroutine() override;
};

// Bosses 5 and 7 glide to their stand and attack from there.
class Boss05 : public BotKind<Boss05, Boss> {
public:
    static constexpr const char* kKind = "Boss05";
    void Start() override;
    void TakeDamage(Damage hit) override;

private:
    eng::Routine Move();
};

class Boss06 : public BotKind<Boss06, Boss> {
public:
    static constexpr const char* kKind = "Boss06";
    eng::Handle<eng::GameObject> bossBody;  // scene
    eng::Handle<eng::GameObject> appearFxPrefab, disappearFxPrefab;  // scene
    float timeToActive = 1.0f;

    void Start() override;
    void TakeDamage(Damage hit) override;
    void SelectShot(int count);
    bool shown() const { return shown_; }
    void RemapReferences(const eng::CloneMap& map) override;

private:
    eng::Routine FirstMove();
    void Show(bool on);
    void Effect(const eng::Handle<eng::GameObject>& tmpl);
    bool shown_ = true;
};

class Boss07 : public BotKind<Boss07, Boss> {
public:
    static constexpr const char* kKind = "Boss07";
    void Start() override;
    void TakeDamage(Damage hit) override;

private:
    eng::Routine FirstMove();
};

class Boss08 : public BotKind<Boss08, Boss> {
public:
    static constexpr const char* kKind = "Boss08";
    void Start() override;
    void TakeDamage(Damage hit) override;

private:
    eng::Routine AttackLoop();
};
