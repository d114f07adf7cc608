#pragma once
// Enemy013 to Enemy025: chasers, hoppers, gunners with aim lines, wanderers,
// formation-carried gunners and the carrier that launches walkers. Each one
// runs the Bot step, then (unless it says otherwise) nothing while the run is
// paused or it is frozen, then its own movement and fire.
#include <array>
#include <vector>

#include "enemies/kinds/EnemySteps.h"

namespace eng {
class Collider2D;
class TweenPosition;
class TweenRotation;
}  // namespace eng

// Chases to stopDistance, warns, fires 1.2 s later, waits timeToNextTurn.
class Enemy013 : public BotKind<Enemy013, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy013";

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};

// Rammer: locks the ship's position every timeToShot + timeToNextTurn seconds
// and glides to the last lock; never fires.
class Enemy014 : public BotKind<Enemy014, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy014";
    bool allowRotate = false;
    bool allowMove = false;
    float distancePos = 0.0f;
    eng::Vector3 velocity;

    void Start() override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine MoveCoroutine();
};

// Hopper: draws a point, waits 1 s, glides there and fires on arrival. The
// three hoppers differ in where the point comes from and in which step moves.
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

class Enemy015 : public BotKind<Enemy015, EnemyHopper> {
public:
    static constexpr const char* kKind = "Enemy015";
};

// Enemy015 moved from the fixed step.
class Enemy022 : public BotKind<Enemy022, EnemyHopper> {
public:
    static constexpr const char* kKind = "Enemy022";
    void FixedUpdate() override;

protected:
    void Tick(float) override {}
};

// Enemy015 whose targets are anywhere on the screen.
class Enemy025 : public BotKind<Enemy025, EnemyHopper> {
public:
    static constexpr const char* kKind = "Enemy025";
    eng::Vector2 DrawTarget() const override;
};

// Gunner with aim lines: approaches, locks the ship's position, holds still
// while its lines swing onto the lock, fires, folds the lines back.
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

// Wanderer on legs of timeLife seconds, with its own shot timer; moves in the fixed step.
class Enemy018 : public BotKind<Enemy018, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy018";
    bool allowMove = false;
    float timeShotCount = 0.0f;

    void OnEnable() override;
    void FixedUpdate() override;

private:
    eng::Routine ChangeMovePosition();
    eng::Routine ShotAgain();
};

// Accelerating flyer: stops after timeLife visible seconds to fire, then
// leaves, hides and comes back from its spawn point.
class Enemy019 : public BotKind<Enemy019, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy019";
    bool allowMove = true;
    eng::Vector3 currentPosition;
    eng::Vector3 tempPosition;
    eng::Handle<eng::GameObject> body;    // scene
    eng::Handle<eng::Collider2D> col;     // scene
    float acceleration = 6.0f;            // scene
    float timeCc = 0.5f;                  // scene

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    void ShowBody(bool on);
    eng::Routine Shot();
    eng::Routine Active();
};

// Glides to a point, spins its turret and bursts, draws the next point.
class Enemy020 : public BotKind<Enemy020, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy020";
    eng::Handle<eng::TweenRotation> tweenRotation;  // scene
    bool allowMove = true;
    float distancePosition = 0.0f;

    void OnEnable() override;
    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;

private:
    eng::Routine ShotCoroutine();
};

// Carried by its block formation; fires every timeToShot seconds, pause or not.
class Enemy021 : public BotKind<Enemy021, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy021";
    eng::Handle<eng::TweenPosition> tweenPosition;  // scene: driven by the formation

    void RemapReferences(const eng::CloneMap& map) override;

protected:
    void Tick(float dt) override;
};

// Closes in, fires on a random timer, and leans into the ship when it is near.
class Enemy023 : public BotKind<Enemy023, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy023";
    void Start() override;

protected:
    void Tick(float dt) override;
};

// Carrier: launches an Enemy009 walker every timeToSpawnChild seconds, pause
// or not; neither moves by itself nor fires. A launch that would put more
// than kMaxLiveChildren of its walkers in play is skipped, so a carrier left
// alive cannot flood the field and hold its wave open for ever.
class Enemy024 : public BotKind<Enemy024, EnemySteps> {
public:
    static constexpr const char* kKind = "Enemy024";
    static constexpr int kMaxLiveChildren = 3;
    eng::Handle<eng::GameObject> childPrefab;  // scene: must carry an Enemy009
    float timeToSpawnChild = 0.0f;

    int LiveChildren() const;

    void Start() override;

protected:
    void Tick(float dt) override;

private:
    std::array<eng::Handle<Bot>, kMaxLiveChildren> children_;
};
