/*
 * Drives the eight bosses by coroutines and by flags that Update reads. Bosses 1 and 2 alternate
 * timed roaming with a box sweep that starts an attack; 3 and 4 pass allowMove back and forth
 * between Update and their attack coroutine; 5 to 8 run loops begun in Start. Where a boss waits
 * for timeToNextTurn, choosing the attack sets that time, so the choice has to come before the
 * wait. TakeDamage passes the hit to the base and then tests for summoning.
 */
#include "enemies/boss/Bosses.h"

#include <cmath>
#include <vector>

#include "run/RunState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"
#include "enemies/boss/BulletBossController.h"

namespace {

eng::Vector3 Flat(eng::Vector2 v) { return {v.x, v.y, 0}; }

float PlaneDistance(eng::Vector3 a, eng::Vector3 b) {
    return eng::Vector2::Distance(eng::Vector2(a), eng::Vector2(b));
}

}  // namespace

// ---- bosses 1 and 2

void HuntingBoss::Start() {
    Boss::Start();
    movePos = MovePoint(1);
    Glide(movePos);
    // Replaces the entry point as the target that Update steers to and measures against while
    // allowMove is on.
    movePos = Flat(GetNewMovePosition());
    StartCoroutine(MoveAndShot(5.0f));
    allowRotate = true;
}

eng::Routine HuntingBoss::MoveAndShot(float time) {
    co_await eng::WaitForSeconds(time);
    allowShot = true;
    allowCheckTarget = true;
    allowMove = false;
}

eng::Routine HuntingBoss::ShotCoroutine() {
    SelectShot();
    co_await eng::WaitForSeconds(timeToNextTurn);
    // Back to roaming. Update zeroed the speed and Boss02 may have cleared allowRotate, so both
    // are restored before the next 3 s stretch.
    allowMove = true;
    moveSpeed = basicMoveSpeed;
    allowShot = false;
    allowRotate = true;
    StartCoroutine(MoveAndShot(3.0f));
}

void HuntingBoss::TurnToward(eng::Vector2 target) {
    const eng::Vector2 to = target - eng::Vector2(transform().position());
    if (to.SqrMagnitude() < 1e-6f) return;
    // The face is the negative up axis: guns, fans ("angle + 180"), warnings
    // and sweeps all point out of it.
    const float want = eng::Mathf::HeadingOf(to * -1.0f);
    // A fraction of the remaining angle rather than a fixed step: rotateSpeed 2 at 0.02 s closes
    // 4% of it per frame.
    const float t = rotateSpeed * eng::Time::deltaTime();
    transform().SetRotation(eng::Mathf::LerpAngle(transform().rotation(), want, t));
}

void HuntingBoss::Update() {
    Boss::Update();
    if (destroyed || Halted()) return;
    const eng::Vector3 here = transform().position();
    distancePos = PlaneDistance(here, movePos);
    if (allowMove) {
        TurnToward(eng::Vector2(movePos));
        if (eng::Rigidbody2D* rb = botRb()) rb->AddForce(transform().up() * -moveSpeed);
        // allowChangeDir is a latch: one new target on arrival, and no other until the distance
        // has again exceeded stopDistance.
        if (stopDistance >= distancePos && allowChangeDir) {
            allowChangeDir = false;
            movePos = Flat(GetNewMovePosition());
        } else if (stopDistance < distancePos && !allowChangeDir) {
            allowChangeDir = true;
        }
    }
    const eng::GameObject* ship = player.Get();
    if (allowShot && allowRotate && ship) TurnToward(eng::Vector2(ship->transform().position()));
    if (allowCheckTarget) {
        const float size = 5.0f * transform().lossyScale().x;
        bool shipAhead = false;
        for (const eng::RaycastHit2D& hit : eng::Physics2D::BoxCastAll(
                 zoneOrigin, {size, size}, transform().rotation(), transform().up() * -1.0f, maxDistance, playerLayerMask))
            if (const eng::GameObject* g = hit.gameObject(); g && g->CompareTag("Player")) shipAhead = true;
        if (shipAhead) {
            // Clearing allowCheckTarget before the coroutine starts keeps it to one attack per
            // sighting; MoveAndShot sets it again.
            moveSpeed = 0.0f;
            allowCheckTarget = false;
            StartCoroutine(ShotCoroutine());
        }
    }
}

void Boss01::SelectShot() {
    int id = eng::Random::Range(0, numOfShot);
    // Attack 2 only from half hit points on: draw among the others.
    if (!halfHp && numOfShot > 2 && id >= 2) {
        // With numOfShot 5, a first draw of 2, 3 or 4 is replaced by one from 0 to 3, where 2
        // becomes 3 and 3 becomes 4. So 0 and 1 come up 35% of the time each, 3 and 4 15% each.
        id = eng::Random::Range(0, numOfShot - 1);
        if (id >= 2) ++id;
    }
    Attack(id, {1.0f, 6.0f, 2.5f, 5.0f, 0.5f});
}

void Boss01::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    // The base takes the hit first, so the test sees its result. The second argument is the boss
    // number less one, here 0.
    TestSummon(0.5f, 0, 10.0f);
}

void Boss02::SelectShot() {
    const int id = eng::Random::Range(0, numOfShot);
    Attack(id, {5.0f, 3.0f, 5.0f});
    // Attack 0 holds its facing; ShotCoroutine allows turning again after the pause.
    allowRotate = id != 0;
}

void Boss02::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    TestSummon(0.5f, 1, 10.0f);
}

// ---- bosses 3 and 4

void PointBoss::Update() {
    // The freeze test below reads the sixth character of the kind name, the 3 of "Boss03", so
    // kKind must keep that form.
    Boss::Update();
    if (destroyed) return;
    if (Paused()) return;
    // Boss 3 starts no glide while frozen; boss 4 is held by the pause only.
    if (isFreezing && KindName()[5] == '3') return;
    distancePos = PlaneDistance(transform().position(), movePos);
    if (allowMove) {
        // Cleared at once so that one glide and one attack coroutine start per turn; the coroutine
        // sets it again when its pause is over.
        allowMove = false;
        Glide(movePos);
        StartCoroutine(ShotCoroutine());
    }
}

void PointBoss::SetMovePos() { movePos = MovePoint(DrawPointExceptLast()); }

void PointBoss::LaserRun(int attackId, int toPoint) { StartCoroutine(ShotLaserCoroutine(attackId, toPoint)); }

eng::Routine PointBoss::ShotLaserCoroutine(int attackId, int toPoint) {
    // The empty list leaves the pause to the next line. The glide starts 0.7 s into the attack, so
    // the boss crosses while it is under way.
    Attack(attackId, {});
    timeToNextTurn = 4.0f;
    co_await eng::WaitForSeconds(0.7f);
    Glide(MovePoint(toPoint));
}

void Boss03::Start() {
    Boss::Start();
    movePos = MovePoint(1);
    randomValue = 1;
    allowMove = true;
}

eng::Routine Boss03::ShotCoroutine() {
    co_await eng::WaitForSeconds(timeToShot);
    SelectShot();
    // Only after SelectShot, which goes by the point the boss has reached, not the next one.
    SetMovePos();
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowMove = true;
}

void Boss03::SelectShot() {
    if (At(3)) {
        Attack(0, {5.0f});
    } else if (At(0)) {
        LaserRun(1, 2);
    } else if (At(2)) {
        LaserRun(1, 0);
    } else if (At(1)) {
        Attack(2, {0, 0, 7.5f});
    }
}

void Boss03::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    // TestSummon is what flips halfHp, so comparing around it plays the turn once, on the crossing
    // hit.
    const bool before = halfHp;
    TestSummon(0.5f, 2, 15.0f);
    if (!before && halfHp)
        if (eng::TweenRotation* tr = tweenRotation.Get()) {
            tr->ResetToBeginning();
            tr->PlayForward();
        }
}

void Boss04::Start() {
    Boss::Start();
    SetMovePos();
    movePos = MovePoint(1);
    allowMove = true;
}

eng::Routine Boss04::ShotCoroutine() {
    co_await eng::WaitWhile([this] { return Paused(); });
    co_await eng::WaitForSeconds(timeToShot);
    co_await eng::WaitForSeconds(1.0f);
    SelectShot();
    SetMovePos();
    co_await eng::WaitForSeconds(timeToNextTurn);
    allowMove = true;
}

void Boss04::SelectShot() {
    if (At(3)) {
        randomValue = eng::Random::Range(0, 2);
        if (randomValue == 1)
            Attack(1, {0, 4.0f});
        else
            Attack(3, {0, 0, 0, 5.5f});
    } else if (At(0)) {
        LaserRun(2, 2);
    } else if (At(2)) {
        LaserRun(2, 0);
    } else if (At(1)) {
        Attack(0, {13.0f});
    }
}

void Boss04::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    TestSummon(0.5f, 3, 10.0f);
}

// ---- bosses 5 to 8

void Boss05::Start() {
    Boss::Start();
    StartCoroutine(Move());
}

// AttackLoop is told the lengths by hand, 4 and 5, so a change here needs one there.
constexpr float kBoss05Pauses[] = {8.0f, 10.0f, 8.0f, 3.0f};
constexpr float kBoss07Pauses[] = {7.0f, 5.0f, 6.0f, 7.0f, 2.0f};

eng::Routine Boss05::Move() {
    movePos = {0, 0, 0};
    Glide(movePos);
    co_await eng::WaitForSeconds(5.0f);
    co_await AttackLoop(kBoss05Pauses, 4);
}

void Boss05::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    TestSummon(0.5f, 4, 20.0f);
}

void Boss06::Start() {
    Boss::Start();
    StartCoroutine(FirstMove());
}

// Without a body the boss's own sprite is switched instead. The boss object itself stays active,
// as it runs FirstMove.
void Boss06::Show(bool on) {
    shown_ = on;
    if (eng::GameObject* body = bossBody.Get()) body->SetActive(on);
    else if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->SetEnabled(on);
    // Hidden, no bullet or contact reaches it.
    for (eng::Collider2D* col : gameObject()->GetComponents<eng::Collider2D>()) col->SetEnabled(on);
}

void Boss06::Effect(const eng::Handle<eng::GameObject>& tmpl) {
    if (const eng::GameObject* t = tmpl.Get())
        eng::InstantiateFor(t, transform().position() + eng::Vector3{0, 2, 0}, 0.0f, 1.5f);
}

void Boss06::SelectShot(int count) {
    Attack(eng::Random::Range(0, count), {6.5f, 10.0f, 5.5f, 3.5f});
}

eng::Routine Boss06::FirstMove() {
    Show(false);
    transform().SetPosition(MovePoint(1));
    Effect(appearFxPrefab);
    co_await eng::WaitForSeconds(1.3f);
    Show(true);
    while (!deathRun()) {
        co_await eng::WaitWhile([this] { return Paused(); });
        co_await eng::WaitForSeconds(1.0f);
        SelectShot(numOfShot);
        co_await eng::WaitForSeconds(timeToNextTurn);
        Effect(disappearFxPrefab);
        co_await eng::WaitForSeconds(1.3f);
        Show(false);
        co_await eng::WaitForSeconds(timeToActive);
        // Moved while hidden; Effect reads the transform, so the position has to be set before it.
        movePos = MovePoint(DrawPointExceptLast());
        transform().SetPosition(movePos);
        Effect(appearFxPrefab);
        co_await eng::WaitForSeconds(1.3f);
        Show(true);
    }
}

void Boss06::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    TestSummon(0.5f, 5, 15.0f);
}

void Boss07::Start() {
    Boss::Start();
    StartCoroutine(FirstMove());
}

eng::Routine Boss07::FirstMove() {
    // Just under the top edge: a boss centred on the edge would be half off
    // screen and out of the weapon's aim.
    movePos = {0, halfHeight - 3.5f, 0};
    Glide(movePos);
    co_await eng::WaitForSeconds(5.0f);
    co_await AttackLoop(kBoss07Pauses, 5);
}

void Boss07::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    TestSummon(0.5f, 6, 10.0f);
}

void Boss08::Start() {
    Boss::Start();
    movePos = {0, 1, 0};
    Glide(movePos);
    StartCoroutine(AttackLoop());
}

eng::Routine Boss08::AttackLoop() {
    while (!deathRun()) {
        co_await eng::WaitWhile([this] { return Paused(); });
        // The pause comes before the attack and is drawn anew each round, so Attack gets no pause
        // list.
        timeToShot = eng::Random::Range(minTime, maxTime);
        co_await eng::WaitForSeconds(timeToShot);
        Attack(eng::Random::Range(0, numOfShot), {});
    }
}

void Boss08::TakeDamage(Damage hit) {
    Boss::TakeDamage(hit);
    TestSummon(0.25f, 7, 12.0f);
}

void Boss03::RemapReferences(const eng::CloneMap& map) {
    Boss::RemapReferences(map);
    tweenRotation.Remap(map);
}

// bossBody has to point at the copy's own body, or Show would hide the original's.
void Boss06::RemapReferences(const eng::CloneMap& map) {
    Boss::RemapReferences(map);
    bossBody.Remap(map);
}
