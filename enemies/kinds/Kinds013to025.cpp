/*
 * Gives each of these kinds its movement and its fire. Many work by flags: the step reads
 * allowMove or allowShot, clears it and starts a coroutine, which waits and sets it again, so a
 * path that clears a flag without such a coroutine leaves the unit stuck. Points to move to go
 * into endPos, taken from the ship or from a draw, and the step glides there over many frames.
 * Other kinds simply count timeCount up to a period and reset it.
 */
#include "enemies/kinds/Kinds013to025.h"

#include <algorithm>

#include "enemies/CappedDraw.h"
#include "enemies/EnemyController.h"
#include "enemies/HalfScreen.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"

namespace {

float R(float a, float b) { return eng::Random::Range(a, b); }

eng::Vector3 At(eng::Vector2 p, float z) { return {p.x, p.y, z}; }

// Before the first start the half screen is not known yet; draws made in an
// enable step use the screen as it is.
void EnsureHalfScreen(Bot& b) {
    if (b.halfWidth > 0 && b.halfHeight > 0) return;
    const eng::Vector2 half = enemies::HalfScreen();
    b.halfWidth = half.x;
    b.halfHeight = half.y;
}

}  // namespace

// ---- Enemy013

void Enemy013::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) {
        AimAt(ShipPos(), rotateSpeed * dt);
        if (distanceBetweenBotAndPlayer > stopDistance) Thrust();
    }
    // allowShot stays off through the warning and the rest, so with timeToNextTurn 2 the next
    // warning comes 3.2 s after this one at the earliest.
    if (HasShip() && distanceBetweenBotAndPlayer <= stopDistance && allowShot && isVisible) {
        allowShot = false;
        StartCoroutine(ShotCoroutine());
    }
}

eng::Routine Enemy013::ShotCoroutine() {
    ShowWarning();
    co_await eng::WaitForSeconds(1.2f);
    Fire();
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}

// ---- Enemy014

void Enemy014::Start() {
    EnemySteps::Start();
    StartCoroutine(MoveCoroutine());
}

eng::Routine Enemy014::MoveCoroutine() {
    for (;;) {
        allowRotate = true;
        co_await eng::WaitForSeconds(timeToShot);
        // With timeToShot 1 and timeToNextTurn 2 the locks fall at 1, 4 and 7 s. The ship's later
        // movement does not bend the glide until the next lock.
        endPos = At(ShipPos(), 0);
        allowRotate = false;
        // Not cleared again, so while it turns for the next lock it still glides to the last one.
        allowMove = true;
        co_await eng::WaitForSeconds(timeToNextTurn);
    }
}

void Enemy014::Tick(float dt) {
    if (Halted()) return;
    distancePos = eng::Vector2::Distance(Here(), endPos);
    if (allowRotate && HasShip()) AimAt(ShipPos(), rotateSpeed * dt);
    if (allowMove) DampToward(endPos, velocity, dt);
}

// ---- the hoppers: Enemy015, Enemy022, Enemy025

void EnemyHopper::Start() {
    EnemySteps::Start();
    StartCoroutine(ChangeMovePosition());
    allowShot = true;
}

eng::Vector2 EnemyHopper::DrawTarget() const {
    const eng::Vector2 ship = ShipPos();
    // The ship's position is copied once, so each draw is centred on the same point the distance
    // is measured from. A draw 5 right and 4 up of the ship is 6.4 away, inside the 7 to be kept.
    auto draw = [ship] { return ship + eng::Vector2{R(-10, 10), R(-10, 10)}; };
    return enemies::DrawFarFromAll(draw, {ship, eng::Vector2(tempPos)}, kKeepAway, KindName()).point;
}

eng::Vector2 Enemy025::DrawTarget() const {
    auto draw = [this] { return GetNewMovePosition(); };
    return enemies::DrawFarFromAll(draw, {ShipPos(), eng::Vector2(tempPos)}, kKeepAway, KindName()).point;
}

eng::Routine EnemyHopper::ChangeMovePosition() {
    startPos = transform().position();
    endPos = At(DrawTarget(), 0);
    // Updated only after the draw, which still needs the previous target to keep away from it.
    tempPos = endPos;
    co_await eng::WaitForSeconds(1.0f);
    allowMove = true;
}

void EnemyHopper::Tick(float dt) { Hop(dt); }

void EnemyHopper::Hop(float dt) {
    // Measured before this step's glide, so arrival is noticed on the step after the unit gets
    // there.
    distancePos = eng::Vector2::Distance(Here(), endPos);
    if (Halted() || !allowMove) return;
    // The turn uses the fixed step whatever dt is, so each call turns by the same share of the
    // remaining angle.
    AimAt(endPos, rotateSpeed * eng::Time::fixedDeltaTime());
    DampToward(endPos, velocity, dt);
    // A damped glide creeps towards its end, so within 1 unit counts as arrived. Clearing
    // allowMove makes one arrival give one shot and one new draw.
    if (distancePos <= 1.0f) {
        allowMove = false;
        Fire();
        StartCoroutine(ChangeMovePosition());
    }
}

void Enemy022::FixedUpdate() {
    // This step does not pass through Update, so it makes these tests itself; Tick is empty in
    // this kind, or the unit would hop twice.
    if (destroyed || !started()) return;
    Hop(eng::Time::deltaTime());
}

// ---- Enemy017

void Enemy017::OnEnable() {
    EnemySteps::OnEnable();
    allowShot = true;
    allowMove = true;
    timeToNextTurn = R(minTime, maxTime);
}

void Enemy017::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    for (auto& t : target) t.Remap(map);
}

void Enemy017::Tick(float dt) {
    if (Halted()) return;
    if (allowMove) {
        if (HasShip()) {
            AimAt(ShipPos(), rotateSpeed * dt);
            if (distanceBetweenBotAndPlayer > stopDistance) Approach(ShipPos(), dt);
        }
        timeCount += dt;
        // timeCount keeps running while the last shot's rest holds allowShot off, so the longer of
        // the two decides: with timeLife 3 and timeToNextTurn 5 the next lock comes 5 s after it
        // starts moving again.
        if (timeCount >= timeLife && !allowTarget && allowShot) {
            allowTarget = true;
            timeCount = 0;
            allowShot = false;
            timeToNextTurn = R(minTime, maxTime);
            StartCoroutine(ShotCoroutine());
        }
    }
    if (allowTarget) {
        const eng::Vector2 d = eng::Vector2(targetPosition) - Here();
        // The lines all get the same wanted angle, so they start spread out and close onto the
        // locked point.
        const float want = eng::Mathf::HeadingOf(d) + 90.0f - offset;
        for (auto& h : target) {
            eng::GameObject* line = h.Get();
            if (!line) continue;
            line->SetActive(true);
            line->transform().SetRotation(
                eng::Mathf::LerpAngle(line->transform().rotation(), want, rotateSpeed * dt));
        }
    }
    // Kept for ShotCoroutine, which folds the lines back around this angle.
    currentBotAngle = transform().localRotation;
}

eng::Routine Enemy017::ShotCoroutine() {
    targetPosition = At(ShipPos(), 0);
    // Stops both the approach and the turning, so the unit holds still while the lines swing for
    // timeToShot seconds.
    allowMove = false;
    co_await eng::WaitForSeconds(timeToShot);
    Fire();
    // Has to be off before the lines are folded, or Tick would switch them on again and swing them
    // back.
    allowTarget = false;
    co_await eng::WaitForSeconds(0.5f);
    for (size_t k = 0; k < target.size(); ++k) {
        eng::GameObject* line = target[k].Get();
        if (!line) continue;
        // Even lines go to one side and odd ones to the other: at bot angle 30 with basicAngle 90
        // they rest at 120 and -60.
        line->transform().SetRotation(currentBotAngle + (k % 2 == 0 ? basicAngle : -basicAngle));
        line->SetActive(false);
    }
    allowMove = true;
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}

// ---- Enemy018

void Enemy018::OnEnable() {
    EnemySteps::OnEnable();
    EnsureHalfScreen(*this);
    allowMove = false;
    StartCoroutine(ChangeMovePosition());
    allowShot = true;
}

eng::Routine Enemy018::ChangeMovePosition() {
    for (;;) {
        // Sleeps through a leg; FixedUpdate clears allowMove when the leg's time is up, and the
        // next one is drawn from where the unit then is.
        co_await eng::WaitWhile([this] { return allowMove; });
        startPos = transform().position();
        timeCount = 0;
        endPos = At(GetNewMovePosition(), 0);
        allowMove = true;
    }
}

eng::Routine Enemy018::ShotAgain() {
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowShot = true;
}

void Enemy018::FixedUpdate() {
    if (destroyed || !started() || Halted()) return;
    const float step = eng::Time::deltaTime();
    if (allowMove) {
        // Aims along the whole leg rather than at the point, so the heading stays defined after
        // the unit has reached endPos.
        AimAt(Here() + (eng::Vector2(endPos) - eng::Vector2(startPos)), rotateSpeed * step);
        Approach(endPos, step);
        timeCount += step;
        // Time ends a leg, not arrival: with moveSpeed 4 and timeLife 3 it covers at most 12
        // units, stopping short of a farther point and waiting at a nearer one.
        if (timeCount >= timeLife) {
            allowMove = false;
            timeCount = 0;
        }
    }
    // Independent of the legs: shots come timeToShot + timeToNextTurn apart, moving or not.
    if (allowShot) {
        timeShotCount += step;
        if (timeShotCount >= timeToShot) {
            allowShot = false;
            Fire();
            timeShotCount = 0;
            StartCoroutine(ShotAgain());
        }
    }
}

// ---- Enemy019

void Enemy019::Start() {
    EnemySteps::Start();
    allowShot = true;
    // The point Active brings the unit back to on each return.
    tempPosition = transform().position();
}

void Enemy019::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    body.Remap(map);
    col.Remap(map);
}

void Enemy019::ShowBody(bool on) {
    // Uses the linked body when there is one, otherwise the unit's own sprite; the collider below
    // is chosen the same way, so a hidden unit makes no contacts.
    if (eng::GameObject* b = body.Get())
        b->SetActive(on);
    else if (auto* sr = GetComponent<eng::SpriteRenderer>())
        sr->SetEnabled(on);
    if (eng::Collider2D* c = col.Get())
        c->SetEnabled(on);
    else if (auto* own = GetComponent<eng::Collider2D>())
        own->SetEnabled(on);
}

void Enemy019::Tick(float dt) {
    if (Halted()) return;
    if (allowMove) {
        // From a standstill with acceleration 6 and basicMoveSpeed 9, full speed is reached after
        // 1.5 s.
        moveSpeed = std::min(moveSpeed + acceleration * dt, basicMoveSpeed);
        Advance(dt);
    }
    if (isVisible) {
        if (allowShot) {
            timeCount += dt;
            if (timeCount >= timeLife) {
                allowMove = false;
                moveSpeed = 0;
                // Left off after the shot: it marks that this pass has fired, which the off-screen
                // branch below relies on.
                allowShot = false;
                timeCount = 0;
                StartCoroutine(Shot());
            }
        }
    } else if (allowMove && !allowShot) {
        // Reached only when the unit has fired and is moving again, so one still flying in for its
        // first shot is not sent back. Setting allowShot here readies the next pass.
        allowMove = false;
        moveSpeed = 0;
        ShowBody(false);
        allowShot = true;
        StartCoroutine(Active());
    }
}

eng::Routine Enemy019::Shot() {
    co_await eng::WaitForSeconds(timeCc);
    Fire();
    co_await eng::WaitForSeconds(timeToShot);
    allowMove = true;
}

eng::Routine Enemy019::Active() {
    co_await eng::WaitForSeconds(timeToNextTurn);
    // Moved while still hidden, so the jump to the start point is not seen.
    transform().SetPosition(tempPosition);
    ShowBody(true);
    allowMove = true;
}

// ---- Enemy020

void Enemy020::OnEnable() {
    EnemySteps::OnEnable();
    EnsureHalfScreen(*this);
    endPos = At(GetNewMovePosition(), 0);
}

void Enemy020::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    tweenRotation.Remap(map);
}

void Enemy020::Tick(float dt) {
    distancePosition = eng::Vector2::Distance(Here(), endPos);
    if (Halted()) return;
    if (allowMove) Approach(endPos, dt);
    // stopDistance is the arrival distance to endPos here, not a distance to the ship. The
    // distance was taken before this step's move.
    if (distancePosition <= stopDistance && allowMove) {
        allowMove = false;
        StartCoroutine(ShotCoroutine());
    }
}

eng::Routine Enemy020::ShotCoroutine() {
    if (eng::TweenRotation* spin = tweenRotation.Get()) spin->PlayForward();
    Fire();
    co_await eng::WaitForSeconds(timeToNextTurn);
    endPos = At(GetNewMovePosition(), 0);
    allowMove = true;
}

// ---- Enemy021

void Enemy021::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    tweenPosition.Remap(map);
}

void Enemy021::Tick(float dt) {
    StrayStep();
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0;
        Fire();
    }
}

// ---- Enemy023

void Enemy023::Start() {
    EnemySteps::Start();
    timeToShot = R(minTime, maxTime);
}

void Enemy023::Tick(float dt) {
    if (Halted()) return;
    if (HasShip()) {
        AimAt(ShipPos(), rotateSpeed * dt);
        if (distanceBetweenBotAndPlayer > stopDistance) Approach(ShipPos(), dt);
    }
    timeCount += dt;
    if (timeCount >= timeToShot) {
        timeCount = 0;
        Fire();
        // Drawn anew after each shot, so the gaps between shots vary.
        timeToShot = R(minTime, maxTime);
    }
    // Leans into the ship it faces when it comes near, at half the walker's push.
    eng::Physics2D* physics = eng::Physics2D::Current();
    eng::Rigidbody2D* rb = botRb();
    if (!physics || !rb || playerLayerMask == 0) return;
    // One scratch list for every closer: no allocation per frame.
    static std::vector<eng::RaycastHit2D> hits;
    physics->CircleCastAll(zoneOrigin, hitRadius, zoneDirection, zoneDistance, playerLayerMask, hits);
    const eng::Vector2 toward = transform().up() * (0.5f * repulsiveForce);
    // The push is added once per hit: with repulsiveForce 10 one hit gives 5, and two ship
    // colliders in the zone give 10.
    for (const eng::RaycastHit2D& h : hits)
        if (eng::GameObject* g = h.gameObject(); g && g->CompareTag("Player")) rb->AddForce(toward);
}

// ---- Enemy024

void Enemy024::Start() {
    EnemySteps::Start();
    // Drawn once, so a carrier keeps the same launch period for as long as it lives.
    timeToSpawnChild = R(minTime, maxTime);
}

int Enemy024::LiveChildren() const {
    int n = 0;
    for (const auto& h : children_)
        if (const Bot* b = h.Get(); b && !b->destroyed) ++n;
    return n;
}

void Enemy024::Tick(float dt) {
    StrayStep();
    timeCount += dt;
    if (timeCount < timeToSpawnChild) return;
    // Reset before the checks below, so a skipped launch waits a full period: with a period of 4,
    // a slot freed at 5 s is used at 8 s.
    timeCount = 0;
    EnemyController* reg = enemyController.Get();
    if (!reg) reg = EnemyController::Find();
    if (!reg || !childPrefab) return;
    // A free slot is found before spawning, so no walker enters play without being counted. The
    // empty handle is tested first, as the second test reads through it.
    auto slot = std::find_if(children_.begin(), children_.end(),
                             [](const eng::Handle<Bot>& h) { return !h.Get() || h->destroyed; });
    if (slot == children_.end()) return;  // enough of its walkers in play
    eng::GameObject* g = reg->GetEnemy(childPrefab.Get(), transform().position(), transform().rotation());
    if (!g) return;
    auto* walker = g->GetComponent<Enemy009>();
    if (!walker) {
        eng::Log::Warning("Enemy024: child template carries no Enemy009");
        return;
    }
    walker->allowMove = true;
    walker->child = true;
    walker->moveSpeed = 5.0f;
    *slot = walker;
}
