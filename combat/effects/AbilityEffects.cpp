/*
 * Runs the ship's ability effects, each a component that times its own stages and acts on the
 * units or rounds it touches. Timed stages run as coroutines or frame counters on scaled time, and
 * most of the damage starts from the ship's current damage. Contacts with units pass through
 * UnitOfContact, which drops other objects and units already destroyed. The barrier differs: it
 * collects the damage of enemy rounds and hands the sum to the enemy registry when it closes.
 */
#include "combat/effects/AbilityEffects.h"

#include "combat/GameController.h"
#include "combat/effects/UnitsInReach.h"
#include "combat/life/Unit.h"
#include "combat/ship/PlayerController.h"
#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/core/RylUtil.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "shots/RylBullet.h"

namespace {

float ShipDamage() {
    const PlayerController* pc = PlayerController::Instance.Get();
    // Without a ship the effects still run, but hit for 0.
    return pc ? pc->playerDamage() : 0.0f;
}

void Play(eng::Handle<eng::SkeletonAnimation>& anim, const char* name, bool loop, float speed = 1.0f) {
    if (eng::SkeletonAnimation* a = anim.Get())
        if (eng::TrackEntry* e = a->SetAnimation(0, name, loop)) e->timeScale = speed;
}

}  // namespace

Bot* UnitOfContact(eng::Collider2D* other) {
    eng::GameObject* go = other ? other->gameObject() : nullptr;
    // The tag is read on the touched collider's own object, while the Bot may sit on one of its
    // parents.
    if (!go || (!go->CompareTag("Enemy") && !go->CompareTag("Boss"))) return nullptr;
    Bot* b = go->GetComponentInParent<Bot>();
    return b && !b->destroyed ? b : nullptr;
}

// ---- Reflector

void Reflector::Start() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<eng::SkeletonAnimation>();
    StartCoroutine(Barrier());
}

void Reflector::SetShipReflector(bool on) {
    if (Unit* u = Unit::Instance.Get()) u->reflector = on;
}

// The ship's reflector flag is up for 1.067 + 5 + 0.2 = 6.267 seconds, from the start of the
// opening to shortly after the closing begins. The last half second lets the closing animation
// play on before the object goes.
eng::Routine Reflector::Barrier() {
    SetShipReflector(true);
    Play(skeletonAnimation, "in", false);
    co_await eng::WaitForSeconds(1.067f);
    Play(skeletonAnimation, "idle", true);
    co_await eng::WaitForSeconds(5.0f);
    Play(skeletonAnimation, "out", false);
    co_await eng::WaitForSeconds(0.2f);
    SetShipReflector(false);
    // Paid out only now, so that the sum covers the rounds caught during the whole reflecting
    // time.
    if (EnemyController* reg = EnemyController::Find()) reg->Reflector(damage);
    co_await eng::WaitForSeconds(0.5f);
    eng::Destroy(gameObject());
}

void Reflector::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::GameObject* go = other ? other->gameObject() : nullptr;
    if (!go || !go->CompareTag(EnemyProjectileTag)) return;
    RylBullet* round = go->GetComponent<RylBullet>();
    // A round no longer in flight has been dealt with already and must not count again.
    if (!round || !round->inFlight()) return;
    // The damage is read before the round goes back to its pool, where it may be reused.
    damage += round->currentDamage;
    round->DestroyIt();  // back to its pool
}

void Reflector::RemapReferences(const eng::CloneMap& map) { skeletonAnimation.Remap(map); }

// ---- RepulsiveForce

void RepulsiveForce::OnEnable() {
    radius = 0.0f;
    allowActive = true;
}

// One cycle is a second of growth from 0 to kGrowth, whatever kGrowth is, followed by a second of
// rest. Clearing allowActive when the ring is full starts just one Rest and hides the ring in the
// same frame.
void RepulsiveForce::Update() {
    zoneOrigin = transform().position();
    zoneDirection = {};
    if (allowActive) {
        radius += kGrowth * eng::Time::deltaTime();
        if (radius >= kGrowth) {
            allowActive = false;
            radius = 0.0f;
            StartCoroutine(Rest());
        }
    }
    if (eng::GameObject* r = ring.Get()) {
        r->SetActive(allowActive);
        // The ring sprite's radius is 0.45 of its scale.
        const float s = radius / 0.45f;
        r->transform().localScale = {s, s, 1};
    }
    if (allowActive) Push();
}

eng::Routine RepulsiveForce::Rest() {
    co_await eng::WaitForSeconds(1.0f);
    // The radius went back to 0 when the rest began, so the next ring grows from the centre.
    allowActive = true;
}

void RepulsiveForce::Push() {
    // A ring without size reaches nobody, so the query is spared.
    if (radius <= 0.0f) return;
    UnitsInReach near(zoneOrigin, radius, botLayerMask);
    for (Bot* b : near) {
        if (b->special || !b->gameObject()->CompareTag(BotTag)) continue;
        eng::Rigidbody2D* body = b->botRb();
        if (!body) continue;
        const eng::Vector2 away = (eng::Vector2(b->transform().position()) - zoneOrigin).Normalized();
        // The direction has length 1, so the push is equally strong at the centre and at the rim,
        // and it is repeated each frame that the unit stays in reach.
        body->AddForce(away * repulsiveForce);
    }
}

void RepulsiveForce::RemapReferences(const eng::CloneMap& map) { ring.Remap(map); }

// ---- Vortex

void Vortex::Start() { eng::Destroy(gameObject(), lifeSeconds); }

void Vortex::Update() { transform().localRotation += turnSpeed * eng::Time::deltaTime(); }

void VortexPoint::Start() {
    if (!skeletonAnimation) skeletonAnimation = GetComponent<eng::SkeletonAnimation>();
    // Damage and share are fixed at the start; later changes to the ship don't alter this point's
    // hits.
    damage = ShipDamage();
    skillShare_ = PlayerData::ShipButtonSkillDamagePercent;
    StartCoroutine(Life());
}

eng::Routine VortexPoint::Life() {
    Play(skeletonAnimation, "in", false);
    co_await eng::WaitForSeconds(1.067f);
    Play(skeletonAnimation, "idle", true);
    co_await eng::WaitForSeconds(25.0f);
    eng::Destroy(gameObject());
}

void VortexPoint::Update() {
    eng::Vector3& p = transform().localPosition;
    // The step grows with the distance from the parent: at scaleAmount 0.5 a point 2 units out
    // drifts at 1 unit a second, then faster. Under a turning parent the path is a widening
    // spiral, while a point exactly at the origin stays there.
    p = p + p * (scaleAmount * eng::Time::deltaTime());
}

void VortexPoint::OnTriggerEnter2D(eng::Collider2D* other) {
    if (Bot* b = UnitOfContact(other)) b->TakeDamageOnly({damage * skillShare_});
}

void VortexPoint::RemapReferences(const eng::CloneMap& map) { skeletonAnimation.Remap(map); }

// ---- ThunderDischarge

void ThunderDischarge::OnEnable() {
    if (!skeletonAnimation) skeletonAnimation = GetComponentInChildren<eng::SkeletonAnimation>();
    timeCount = 0.0f;
    skillShare_ = PlayerData::ShipButtonSkillDamagePercent;
    eng::Destroy(gameObject(), lifeSeconds);
    Crackle();
}

// Called on enabling and after each jump, so the one-shot animation and its sound start anew at
// each place.
void ThunderDischarge::Crackle() {
    Play(skeletonAnimation, "idle", false, 1.25f);
    Sound::PlaySound(Sound::SoundData::ThunderDischarge);
}

void ThunderDischarge::Update() {
    timeCount += eng::Time::deltaTime();
    // Until the interval is over the discharge stays put; then the counter restarts and it jumps,
    // keeping its own depth.
    if (timeCount < timeToChange) return;
    timeCount = 0.0f;
    const eng::Vector2 at = RylUtil::GetSpawnPosition();
    transform().SetPosition({at.x, at.y, transform().position().z});
    Crackle();
}

void ThunderDischarge::OnTriggerEnter2D(eng::Collider2D* other) {
    // The ship's damage is looked up at the moment of contact, so a change during the effect
    // counts, while the skill share stays as read on enabling.
    if (Bot* b = UnitOfContact(other)) b->TakeDamageOnly({ShipDamage() * skillShare_});
}

void ThunderDischarge::RemapReferences(const eng::CloneMap& map) { skeletonAnimation.Remap(map); }

// ---- ElectricalAnomoly

void ElectricalAnomoly::Start() {
    if (GameController* gc = GameController::Instance.Get()) player = gc->player;
    // The tag search serves only when the controller is missing or holds no player.
    if (!player) player = eng::FindWithTag("Player");
    damage = ShipDamage() * 2.0f;
    const eng::GameObject* centre = parent.Get();
    // The start offset sets the orbit: at (3, 0) with the parent at (2, 0) it is (1, 0). Without a
    // parent the world position itself is the offset.
    relativeDistance = eng::Vector2(transform().position()) -
                       (centre ? eng::Vector2(centre->transform().position()) : eng::Vector2{});
}

void ElectricalAnomoly::LateUpdate() {
    const eng::GameObject* ship = player.Get();
    if (!ship) return;
    const eng::Vector2 centre = ship->transform().position();
    // The stored offset is turned, not the position, so the orbit keeps its radius while the ship
    // moves; 90 degrees a second gives a full circle in four.
    eng::Vector2 offset = eng::Mathf::Rotate(relativeDistance, orbitDegreasePerSec * eng::Time::deltaTime());
    if (once) {
        once = false;
        // The stretch is applied a single time, because the result is stored back and repeating it
        // would multiply the radius each frame. An offset of length 1 and an orbitDistance of 3
        // give a radius of 3.
        offset = offset * orbitDistance;
    }
    relativeDistance = offset;
    const eng::Vector2 at = centre + offset;
    transform().SetPosition({at.x, at.y, transform().position().z});
}

void ElectricalAnomoly::OnTriggerEnter2D(eng::Collider2D* other) {
    if (Bot* b = UnitOfContact(other)) b->TakeDamage({damage});
}

void ElectricalAnomoly::RemapReferences(const eng::CloneMap& map) {
    player.Remap(map);
    parent.Remap(map);
}
