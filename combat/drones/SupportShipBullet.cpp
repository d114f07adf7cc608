/*
 * Flies a pooled drone bullet forward and, by its kind, lets it wander, search, home or split. An
 * AutoFind copy goes through three stages driven by flags: allowChangeDir while wandering,
 * allowFind while searching, allowShoot while homing. Running out of time or losing the target
 * leads to EndOfLife, which may spawn copies, while a hit goes straight to Gone. Both paths end in
 * the pool, and gone_ blocks further work until OnEnable clears it.
 */
#include "combat/drones/SupportShipBullet.h"

#include "combat/GameController.h"
#include "enemies/Bot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace {
constexpr float kShrink = 1.5f;  // a copy is this much smaller than its parent
}  // namespace

// A pooled bullet comes back with its old trail points and particles; left in place, they would
// streak from where it last vanished to where it appears now.
void SupportShipBullet::OnEnable() {
    gone_ = false;
    for (auto& t : trailRenderers)
        if (eng::TrailRenderer* tr = t.Get()) tr->Clear();
    for (auto& p : particleSystems)
        if (eng::ParticleSystem* ps = p.Get()) ps->Clear();
}

void SupportShipBullet::GetAngle(float heading) {
    baseAngle = heading;
    transform().SetRotation(heading);
}

void SupportShipBullet::Update() {
    if (gone_) return;
    // Scaled time, paused run or not.
    const float dt = eng::Time::deltaTime();
    zAngle = transform().rotation();
    // Taken before the move, so this frame's search is centred on where the bullet stood at the
    // start of the frame.
    bulletOrigin = transform().position();
    bulletDirection = {};
    transform().SetPosition(transform().position() + eng::Vector3(transform().up() * (moveSpeed * dt)));
    if (bulletInfo == BulletInfo::AutoFind && allowChangeDir) Wander(dt);
    timeCount += dt;
    if (timeCount >= timeLife) {
        EndOfLife();
        return;
    }
    // The stages are checked in order, so a bullet can finish wandering, find a target and start
    // turning towards it within one frame.
    if (allowFind) Search();
    if (allowShoot) Home(dt);
}

void SupportShipBullet::Wander(float dt) {
    timeChangeDirCount += dt;
    if (timeChangeDirCount >= timeToChangeDir) {
        timeChangeDirCount = 0.0f;
        randomValue = eng::Random::Range(0, 2);
        rotateSpeedAround = static_cast<float>(eng::Random::Range(100, 200));
    }
    const float turn = rotateSpeedAround * dt;
    // A turn rate of 150 at a frame of 0.02 seconds bends the path by 3 degrees, to the side drawn
    // for this spell.
    transform().SetRotation(transform().rotation() + (randomValue == 0 ? turn : -turn));
    timeFindCount += dt;
    // With the default times the bullet wanders for 0.4 seconds, drawing a new side and rate after
    // each 0.2, before it looks for a target.
    if (timeFindCount >= timeToFind) {
        allowChangeDir = false;
        allowFind = true;
    }
}

void SupportShipBullet::Search() {
    // One search per bullet per frame while searching, into a reused buffer.
    static std::vector<eng::Collider2D*> hits;
    // The buffer is shared between bullets, so the hits of the previous search must go first.
    hits.clear();
    if (eng::Physics2D* physics = eng::Physics2D::Current())
        physics->OverlapCircleAll(bulletOrigin, findRadius, enemyLayerMask, hits);
    eng::GameObject* found = nullptr;
    for (eng::Collider2D* col : hits) {
        eng::GameObject* go = col ? col->gameObject() : nullptr;
        if (!go) continue;
        // The choice goes by tag and list order, not by distance. A boss counts only while nothing
        // else is found: boss then enemy gives the enemy, and enemy then boss gives the enemy too.
        if (go->CompareTag(EnemyTag))
            found = go;  // a later enemy replaces an earlier one
        else if (go->CompareTag(BossTag) && !found)
            found = go;
    }
    // An empty search leaves allowFind set, so the bullet looks again next frame until its life
    // runs out.
    if (!found) return;
    enemy = found;
    allowShoot = true;
    isEnemyFound = true;
    allowFind = false;
}

void SupportShipBullet::Home(float dt) {
    eng::GameObject* target = enemy.Get();
    const Bot* bot = target ? target->GetComponentInParent<Bot>() : nullptr;
    // The target may be gone or already destroyed since the last frame. One without a Bot is still
    // chased for as long as its object exists.
    if (!target || (bot && bot->destroyed)) {
        EndOfLife();
        return;
    }
    const eng::Vector2 to = eng::Vector2(target->transform().position()) - eng::Vector2(transform().position());
    // The bullet flies along its up axis, so the default offset of 90 turns a direction into a
    // rotation: a target straight above is at 90 degrees and needs rotation 0, one to the right
    // needs -90.
    const float want = std::atan2(to.y, to.x) * eng::kRad2Deg - offset;
    // Closes a share of the remaining angle: at rotateSpeed 5 and a frame of 0.02 seconds, a tenth
    // of it, so the turn eases off as the heading nears the target.
    transform().SetRotation(eng::Mathf::LerpAngle(transform().rotation(), want, rotateSpeed * dt));
}

void SupportShipBullet::OnTriggerEnter2D(eng::Collider2D* other) {
    if (gone_ || !other || !other->gameObject()) return;
    eng::GameObject* go = other->gameObject();
    if (!go->CompareTag(EnemyTag) && !go->CompareTag(BossTag)) return;
    Bot* bot = go->GetComponentInParent<Bot>();
    // A unit already destroyed doesn't stop the bullet, which flies on through it.
    if (!bot || bot->destroyed) return;
    // Gone first: a hit never splits the bullet.
    Gone();
    bot->TakeDamageOnly({damage});
}

void SupportShipBullet::EndOfLife() {
    if (gone_) return;
    // Copies carry splitCount 1 and fail both tests, which limits splitting to one generation.
    if (splitCount == 0 && bulletInfo == BulletInfo::AutoFind) {
        // Both copies leave on the parent's heading; the random turns in Wander are what part
        // them.
        for (int i = 0; i < 2; ++i) Copy(0.0f, true);
    } else if (splitCount == 0 && bulletInfo == BulletInfo::Split) {
        splitAngle = eng::Random::Range(0.0f, 360.0f);
        for (int i = 0; i < 4; ++i) {
            // The effect template hands itself back after its second.
            if (const eng::GameObject* fx = splitFxPrefab.Get()) eng::Pool::Spawn(fx, transform().position(), 0.0f);
            Copy(splitAngle, false);
            // The quarter steps form the cross: a first angle of 30 gives 30, 120, 210 and 300,
            // each added to the bullet's own rotation by Copy.
            splitAngle += 90.0f;
        }
    }
    Gone();
}

// The copy keeps the full damage but flies at half speed with its life restarted. Returns nullptr
// when there is no template or the spawned object carries no bullet.
SupportShipBullet* SupportShipBullet::Copy(float turn, bool wander) {
    const eng::GameObject* tmpl = prefab.Get();
    if (!tmpl) return nullptr;
    eng::GameObject* parent = transform().parent() ? transform().parent()->gameObject() : nullptr;
    eng::GameObject* go = eng::Pool::Spawn(tmpl, transform().position(), transform().rotation() + turn, parent);
    SupportShipBullet* c = go ? go->GetComponent<SupportShipBullet>() : nullptr;
    if (!c) return nullptr;
    c->damage = damage;
    c->splitCount = 1;
    c->moveSpeed = moveSpeed * 0.5f;
    c->timeCount = 0.0f;
    c->allowChangeDir = wander;
    c->baseAngle = transform().rotation() + turn;
    eng::Vector3 s = go->transform().localScale;
    go->transform().localScale = {s.x / kShrink, s.y / kShrink, s.z};
    for (auto& t : c->trailRenderers)
        if (eng::TrailRenderer* tr = t.Get()) {
            // Scaling the transform is not relied on for the effects, so their widths and sizes
            // are divided too: 0.3 becomes 0.2.
            tr->startWidth /= kShrink;
            tr->endWidth /= kShrink;
            tr->Clear();
        }
    for (auto& p : c->particleSystems)
        if (eng::ParticleSystem* ps = p.Get()) {
            ps->startSizeMin /= kShrink;
            ps->startSizeMax /= kShrink;
            // Cleared after the resize, so particles already emitted at the full size don't
            // linger.
            ps->Clear();
        }
    return c;
}

void SupportShipBullet::Gone() {
    // Set before the return to the pool, so a late Update or contact on this bullet does nothing.
    gone_ = true;
    // Back to its pool: drone bullets come by the dozen at every column.
    eng::Pool::Return(gameObject());
}

void SupportShipBullet::RemapReferences(const eng::CloneMap& map) {
    for (auto& t : trailRenderers) t.Remap(map);
    for (auto& p : particleSystems) p.Remap(map);
}
