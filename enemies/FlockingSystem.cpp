/*
 * Builds a list of same-kind neighbours once and turns it into pushes on the enemy's body every
 * frame. Start resolves the registry and the body first, because CheckEnemy reads the registry to
 * fill botList; Check then walks that list on each Update. Clone sizes a copy's list from the
 * largest one seen so far.
 */
#include "enemies/FlockingSystem.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "enemies/Bot.h"
#include "enemies/EnemyController.h"
#include "enemies/Flocking.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

const char* KindOf(EnemyInfo info) {
    // Entries stand in the order of EnemyInfo, so a new enumerator needs its entry at the same
    // place: ENEMY008 has the value 4 and gives "Enemy008".
    static constexpr const char* kKinds[] = {
        "Enemy000", "Enemy002", "Enemy003", "Enemy004", "Enemy008", "Enemy009", "Enemy010", "Enemy011",
        "Enemy012", "Enemy013", "Enemy014", "Enemy015", nullptr,    "Enemy017", "Enemy018", "Enemy019",
        "Enemy020", nullptr,    "Enemy022", "Enemy023", nullptr,    "Enemy025",
    };
    const auto i = static_cast<size_t>(info);
    return i < std::size(kKinds) ? kKinds[i] : nullptr;
}

std::unique_ptr<eng::Component> FlockingSystem::Clone() const {
    auto copy = Behaviour::Clone();
    // In a doubling step, as the list would grow: a mark that creeps up
    // within one step finds the room there.
    static_cast<FlockingSystem&>(*copy).botList.reserve(std::bit_ceil(mostListed_));
    return copy;
}

void FlockingSystem::Start() {
    enemyController = EnemyController::Find();
    botRb = GetComponent<eng::Rigidbody2D>();
    CheckEnemy();
}

void FlockingSystem::CheckEnemy() {
    const char* kind = KindOf(enemyInfo);
    EnemyController* reg = enemyController.Get();
    if (kind && reg) {
        for (const auto& h : reg->listEnemies)
            if (Bot* b = h.Get(); b && std::strcmp(b->KindName(), kind) == 0) botList.push_back(h);
        // Taken before the enemy itself is erased below, so the mark covers the list at its
        // fullest: five matches count as 5 though four stay.
        mostListed_ = std::max(mostListed_, botList.size());
    }
    const Bot* self = GetComponent<Bot>();
    std::erase_if(botList, [self](const eng::Handle<Bot>& h) { return h.Refers(self); });
}

eng::Vector2 FlockingSystem::NewDirection(eng::Vector2 target) const {
    return eng::Vector2(transform().position()) - target;
}

void FlockingSystem::Check() {
    eng::Rigidbody2D* rb = botRb.Get();
    if (!rb) return;
    const eng::Vector2 here = transform().position();
    // Squared distances: the same test as Distance() <= minDistanceAllowed, without a root per pair.
    const float minSq = minDistanceAllowed * minDistanceAllowed;
    for (const auto& h : botList) {
        const Bot* b = h.Get();
        if (!b) continue;
        const eng::Vector2 there = b->transform().position();
        const eng::Vector2 away = here - there;
        if (away.SqrMagnitude() > minSq) continue;
        newDirection = away;
        // Pushes from several neighbours add up. With a limit of 2 and force 1, a neighbour 1.5 to
        // the left passes (2.25 <= 4) and pushes 1.5 to the right.
        rb->AddForce(newDirection * force);
    }
}
