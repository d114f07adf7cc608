/*
 * Runs the unit's whole cycle from one endless coroutine started in OnEnable. Each round picks a
 * place, plays the appear effect, shows the body, fires, plays the disappear effect and hides
 * again. Show() switches body and collider together and keeps hidden_ in step with them.
 */
#include "enemies/kinds/EnemyRandomHide.h"

#include "enemies/CappedDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "shots/RylBullet.h"

void EnemyRandomHide::OnEnable() {
    EnemySteps::OnEnable();
    // Drawn before the coroutine starts, since the first round waits on it before firing.
    timeToShot = eng::Random::Range(minTime, maxTime);
    StartCoroutine(MoveAndShot());
}

void EnemyRandomHide::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    body.Remap(map);
    healthBarGo.Remap(map);
    enemyCollider.Remap(map);
}

eng::Vector2 EnemyRandomHide::GetNewPosition() {
    const eng::Vector2 ship = ShipPos();
    const float w = halfWidth, h = halfHeight;
    auto draw = [w, h] { return eng::Vector2{eng::Random::Range(-w, w), eng::Random::Range(-h, h)}; };
    // stopDistance serves here as the least distance from the ship, not as a range to halt at.
    newPosition = enemies::DrawFarFrom(draw, ship, stopDistance, KindName()).point;
    return newPosition;
}

// Does nothing without a template. The spawned copy gets 0.7 seconds either through its own
// EffectLifetime or, lacking one, through a delayed destroy.
void EnemyRandomHide::GetFx(const eng::Handle<eng::GameObject>& fx) {
    const eng::GameObject* tmpl = fx.Get();
    if (!tmpl) return;
    eng::GameObject* g = eng::Pool::Spawn(tmpl, transform().position(), 0.0f);
    if (!g) return;
    gofx = g;
    if (auto* life = g->GetComponent<EffectLifetime>())
        life->secondsLeft = 0.7f;
    else
        eng::Destroy(g, 0.7f);
}

void EnemyRandomHide::Show(bool on) {
    hidden_ = !on;
    if (eng::GameObject* b = body.Get())
        b->SetActive(on);
    else if (auto* sr = GetComponent<eng::SpriteRenderer>())
        sr->SetEnabled(on);
    if (eng::Collider2D* c = enemyCollider.Get())
        c->SetEnabled(on);
    else if (auto* own = GetComponent<eng::Collider2D>())
        own->SetEnabled(on);
}

eng::Routine EnemyRandomHide::MoveAndShot() {
    for (;;) {
        // Pause and freeze are tested only here, between rounds; a round already under way does
        // not look at them again.
        co_await eng::WaitWhile([this] { return RunPaused() || isFreezing; });
        // The first round appears where the unit was placed. The flag is not set again here, so a
        // later enable starts at a drawn point.
        if (!isFirstTime) {
            const eng::Vector2 p = GetNewPosition();
            transform().SetPosition({p.x, p.y, transform().position().z});
        }
        GetFx(appearFx);
        // The effect leads the body by 0.3 of its 0.7 seconds, so it covers the switch and lasts
        // about 0.4 seconds beyond it.
        co_await eng::WaitForSeconds(0.3f);
        Show(true);
        isFirstTime = false;
        co_await eng::WaitForSeconds(timeToShot);
        Fire();
        timeToShot = eng::Random::Range(minTime, maxTime);
        timeToHide = eng::Random::Range(2.0f, 3.0f);
        co_await eng::WaitForSeconds(timeToHide);
        GetFx(disappearFx);
        co_await eng::WaitForSeconds(0.3f);
        Show(false);
        co_await eng::WaitForSeconds(timeToUnHide);
    }
}
