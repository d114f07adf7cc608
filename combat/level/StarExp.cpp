/*
 * Spawns, moves and cashes in the star that pays out experience. Drop takes a pooled copy and
 * gives it a value, WaitForWaveEnd holds it until the wave is over, and Update then steers it to
 * the player. The trigger contact hands the value to Unit and sends the star back to the pool.
 */
#include "combat/level/StarExp.h"

#include "combat/GameController.h"
#include "combat/life/Unit.h"
#include "enemies/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"

StarExp* StarExp::Drop(eng::Vector3 at, float rotation, float value) {
    if (!starTemplate) return nullptr;
    // Pooled: a fight drops stars all the time, and a star's tree is a copy to make.
    eng::GameObject* go = eng::Pool::Spawn(starTemplate.Get(), at, rotation);
    if (!go) return nullptr;
    go->SetActive(true);
    StarExp* star = go->GetComponent<StarExp>();
    if (!star) return nullptr;
    star->exp = value;
    return star;
}

void StarExp::OnEnable() {
    randomScale = eng::Random::Range(1.0f, 2.0f);
    transform().localScale = {randomScale, randomScale, 1};
}

void StarExp::Start() {
    player = eng::FindWithTag(PlayerTag);
    if (!col) col = GetComponent<eng::Collider2D>();
    StartCoroutine(WaitForWaveEnd());
}

eng::Routine StarExp::WaitForWaveEnd() {
    co_await eng::WaitUntil([] {
        const EnemyController* reg = EnemyController::Find();
        return reg && reg->endWave;
    });
    co_await eng::WaitForSeconds(1.0f);
    allowMove = true;
}

void StarExp::Update() {
    if (!allowMove || collected_) return;
    const GameController* game = GameController::Instance.Get();
    if (game && game->isPausing) return;
    // A collider that was off comes on here, when the flight begins, so such a star cannot be
    // picked up while it waits.
    if (col && !col->enabled()) col->SetEnabled(true);
    if (!player) player = eng::FindWithTag(PlayerTag);
    if (!player) return;
    const float dt = eng::Time::deltaTime();
    const eng::Vector3 here = transform().position();
    // MoveTowards goes no further than its target, so a fast star lands on the ship instead of
    // overshooting it.
    const eng::Vector2 to = eng::Vector2::MoveTowards(here, player->transform().position(), speed * dt);
    transform().SetPosition({to.x, to.y, here.z});
    speed += speedIncrease * dt;
}

void StarExp::OnTriggerEnter2D(eng::Collider2D* other) {
    // One star, one count: a second contact in the same frame must not take it again.
    if (collected_ || !other || !other->CompareTag(PlayerTag)) return;
    collected_ = true;
    if (Unit* u = Unit::Instance.Get()) u->TakeExp(exp);
    // LevelUI::Update holds an ordinary wave until expCount is down to 0, so a star must be
    // counted off exactly once.
    if (EnemyController* reg = EnemyController::Find()) reg->expCount -= 1;
    eng::Pool::Return(gameObject());
}

void StarExp::RemapReferences(const eng::CloneMap& map) {
    player.Remap(map);
    col.Remap(map);
}
