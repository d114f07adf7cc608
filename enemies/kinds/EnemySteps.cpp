/*
 * Runs the frame shared by the kinds: the Bot step, the kind's Tick, then the cull, the last two
 * skipped once destroyed is set. The helpers serve a kind's Tick and routines and share its
 * transform, moveSpeed and offset. Thrust pushes the rigid body when there is one, while the other
 * movers write the position directly. For a shot, CloseInForShot takes allowShot, and Fire clears
 * the warning and triggers the emitters.
 */
#include "enemies/kinds/EnemySteps.h"

#include <cmath>

#include "enemies/EnemyController.h"
#include "enemies/HalfScreen.h"
#include "enemies/shots/EnemyBulletController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/pool/ObjectPool.h"
#include "run/RunState.h"
#include "shots/RylBullet.h"

void EnemySteps::Update() {
    Bot::Update();
    if (destroyed) return;
    Tick(eng::Time::deltaTime());
    if (!destroyed) CullIfLost();
}

void EnemySteps::RemapReferences(const eng::CloneMap& map) {
    Enemy::RemapReferences(map);
    effectParent.Remap(map);
}

bool EnemySteps::RunPaused() const {
    const RunState* gc = RunState::Current();
    return gc && gc->isPausing;
}

eng::Vector2 EnemySteps::ShipPos() const {
    const eng::GameObject* p = player.Get();
    return p ? eng::Vector2(p->transform().position()) : eng::Vector2{};
}

eng::Vector2 EnemySteps::Here() const { return transform().position(); }

void EnemySteps::AimAt(eng::Vector2 point, float fraction) { AimAlong(point - Here(), fraction); }

void EnemySteps::AimAlong(eng::Vector2 d, float fraction) {
    if (d.SqrMagnitude() <= 0) return;
    // With offset 90 the two terms cancel and the up axis points along d; another offset turns the
    // body by the difference, so 0 adds 90 degrees.
    const float want = eng::Mathf::HeadingOf(d) + 90.0f - offset;
    transform().SetRotation(eng::Mathf::LerpAngle(transform().rotation(), want, fraction));
}

void EnemySteps::Thrust() {
    eng::Rigidbody2D* rb = botRb();
    if (!rb) {
        Advance(eng::Time::deltaTime());
        return;
    }
    // Drag slows the body by drag x speed, so this force balances it at moveSpeed: with speed 4,
    // drag 2 and mass 3 the push is 24. A body without drag uses 1 so that the push does not
    // vanish.
    const float drag = rb->linearDrag > 0 ? rb->linearDrag : 1.0f;
    rb->AddForce(transform().up() * (moveSpeed * drag * rb->mass));
}

void EnemySteps::Advance(float dt) {
    transform().SetPosition(transform().position() + eng::Vector3(transform().up() * (moveSpeed * dt)));
}

void EnemySteps::Approach(eng::Vector2 point, float dt) {
    const eng::Vector2 next = eng::Vector2::MoveTowards(Here(), point, moveSpeed * dt);
    transform().SetPosition({next.x, next.y, transform().position().z});
}

void EnemySteps::DampToward(eng::Vector2 point, eng::Vector3& velocity, float dt) {
    eng::Vector2 v{velocity.x, velocity.y};
    // moveSpeed scales the smoothing time here, so a larger value makes the glide slower, not
    // faster. v is updated in place and must go back to the caller for the next step.
    const eng::Vector2 next = eng::Mathf::SmoothDamp(Here(), point, v, moveSpeed * dt, dt);
    velocity = {v.x, v.y, 0};
    transform().SetPosition({next.x, next.y, transform().position().z});
}

void EnemySteps::Fire() {
    ClearWarning();
    if (EnemyBulletController* guns = enemyBulletController.Get()) guns->Shot();
}

void EnemySteps::ShowWarning() {
    const eng::GameObject* tmpl = prepareShotFxPrefab.Get();
    // One warning at a time: while the handle holds an effect, a second call does nothing.
    if (!tmpl || prepareShotFx) return;
    eng::GameObject* at = effectParent ? effectParent.Get() : gameObject();
    eng::GameObject* fx = eng::Pool::Spawn(tmpl, at->transform().position(), at->transform().rotation(), at);
    prepareShotFx = fx;
}

void EnemySteps::ClearWarning() {
    if (eng::GameObject* fx = prepareShotFx.Get()) eng::Pool::Return(fx);
    prepareShotFx = nullptr;
}

bool EnemySteps::Carried() const { return transform().parent() != nullptr; }

void EnemySteps::StrayStep() {
    if (!Carried()) ChaseShip();
}

bool EnemySteps::InReach() const {
    const eng::Vector2 p = Here();
    return std::fabs(p.x) < halfWidth - 1.0f && std::fabs(p.y) < halfHeight - 1.0f;
}

bool EnemySteps::CloseInForShot(float dt) {
    if (Halted() || !HasShip()) return false;
    AimAt(ShipPos(), rotateSpeed * dt);
    if (distanceBetweenBotAndPlayer > stopDistance || !InReach()) {
        Thrust();
        return false;
    }
    if (!allowShot || !isVisible) return false;
    // Taken here so the next frames cannot start a second shot; this step never gives it back, so
    // the kind's own rest can decide when.
    allowShot = false;
    return true;
}

void EnemySteps::SpawnEffectHere(const eng::Handle<eng::GameObject>& tmpl, float life) {
    const eng::GameObject* t = tmpl.Get();
    if (!t) return;
    eng::GameObject* fx = eng::Pool::Spawn(t, transform().position(), transform().rotation());
    if (!fx) return;
    if (auto* l = fx->GetComponent<EffectLifetime>())
        l->secondsLeft = life;
    else
        eng::Destroy(fx, life);
}

void EnemySteps::LeavePlay() {
    if (destroyed) return;
    // Set before LeaveField, so a call back into this method during the exit returns at once.
    destroyed = true;
    LeaveField();
}

void EnemySteps::RamOnContact(eng::Collider2D* other, const eng::Handle<eng::GameObject>& impactFxPrefab) {
    // Read before the base contact, so a death during that call still gets its impact effect.
    const bool wasAlive = !destroyed;
    Bot::OnTriggerEnter2D(other);
    // A unit already dead makes no impact: several ship colliders in one step
    // still make one impact and one death.
    if (!wasAlive || !other || !other->gameObject() || !other->gameObject()->CompareTag("Player")) return;
    SpawnEffectHere(impactFxPrefab, 1.0f);
    DestroyIt();
}

void EnemySteps::EnsureHalfScreen() {
    if (halfWidth > 0 && halfHeight > 0) return;
    const eng::Vector2 half = enemies::HalfScreen();
    halfWidth = half.x;
    halfHeight = half.y;
}
