// The enemy and boss templates: one per kind, with its silhouette and its
// tuning. Hit points and experience are chapter 1, wave 1 values; the unit
// core scales them with the chapter and the wave.
#include <string>

#include "enemies/boss/BossEffectController.h"
#include "enemies/boss/Bosses.h"
#include "enemies/boss/BulletBossController.h"
#include "enemies/FlockingSystem.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/EnemyBehaviours.h"
#include "scenes/gameplay/EnemyData.h"

namespace scenes {
namespace {

constexpr int kPlayerLayer = 11;  // after the units' 8 and the bullets' 9 and 10

using AddKind = Enemy* (*)(eng::GameObject*);
template <class K>
Enemy* Add(eng::GameObject* g) {
    return g->AddComponent<K>();
}

struct KindRow {
    int index;         // botPrefabs index
    const char* name;  // template name
    AddKind add;
    const char* sprite;
    float hp, exp, baseExp;  // baseExp: node-drop weight
    float speed, rotateSpeed, stopDistance;
    float scale, radius;
    bool flock;
};

// index  kind                     sprite            hp    exp  node  speed turn stop  scale radius flock
// turn: the aiming kinds turn by that fraction of the way per second; the
// chasing base by that many degrees per second.
const KindRow kKinds[] = {
    {0, "Enemy000", Add<Enemy000>, "enemy_dart", 200, 6, 1.0f, 3.0f, 4, 12, 1.0f, 0.6f, true},
    {1, "EnemyRotate", Add<EnemyRotate>, "enemy_orb", 260, 8, 1.0f, 2.2f, 8, 10, 1.0f, 0.6f, false},
    {2, "Enemy002", Add<Enemy002>, "enemy_arrow", 160, 5, 0.8f, 3.6f, 5, 11, 0.9f, 0.55f, true},
    {3, "Enemy003", Add<Enemy003>, "enemy_beetle", 320, 8, 1.0f, 2.4f, 3, 9, 1.0f, 0.65f, true},
    {4, "Enemy004", Add<Enemy004>, "enemy_mine", 240, 7, 1.0f, 3.2f, 4, 6, 0.9f, 0.6f, true},
    {5, "EnemyRandomHide", Add<EnemyRandomHide>, "enemy_ghost", 280, 9, 1.2f, 1.6f, 90, 10, 1.0f, 0.6f, false},
    {6, "Enemy006", Add<Enemy006>, "enemy_ring", 300, 9, 1.2f, 2.0f, 6, 10, 1.0f, 0.65f, false},
    {7, "Enemy007", Add<Enemy007>, "enemy_streak", 220, 7, 1.0f, 5.0f, 0, 0, 0.9f, 0.55f, false},
    {8, "Enemy008", Add<Enemy008>, "enemy_saucer", 420, 10, 1.2f, 2.0f, 3, 9, 1.1f, 0.75f, true},
    {9, "Enemy009", Add<Enemy009>, "enemy_walker", 180, 5, 0.8f, 2.8f, 4, 8, 0.8f, 0.5f, true},
    {10, "Enemy010", Add<Enemy010>, "enemy_comet", 260, 8, 1.0f, 4.5f, 0, 11, 0.9f, 0.55f, false},
    {11, "Enemy011", Add<Enemy011>, "enemy_spike", 240, 8, 1.0f, 4.0f, 5, 0, 0.9f, 0.55f, true},
    {12, "Enemy012", Add<Enemy012>, "enemy_diver", 260, 8, 1.0f, 6.0f, 10, 0, 0.9f, 0.55f, true},
    {13, "Enemy013", Add<Enemy013>, "enemy_wasp", 300, 9, 1.0f, 3.0f, 6, 10, 1.0f, 0.6f, true},
    {14, "Enemy014", Add<Enemy014>, "enemy_manta", 380, 11, 1.2f, 40.0f, 11, 0, 1.1f, 0.7f, true},
    {15, "Enemy015", Add<Enemy015>, "enemy_crab", 420, 12, 1.2f, 36.0f, 9, 0, 1.1f, 0.75f, true},
    {16, "EnemyTransfigure", Add<EnemyTransfigure>, "enemy_cube", 340, 10, 1.2f, 1.8f, 90, 10, 1.0f, 0.6f, false},
    {17, "Enemy017", Add<Enemy017>, "enemy_lancer", 360, 11, 1.2f, 2.4f, 6, 12, 1.0f, 0.65f, true},
    {18, "Enemy018", Add<Enemy018>, "enemy_pod", 460, 13, 1.4f, 4.0f, 6, 0, 1.1f, 0.75f, true},
    {19, "Enemy019", Add<Enemy019>, "enemy_hornet", 360, 11, 1.2f, 4.6f, 220, 11, 1.0f, 0.6f, false},
    {20, "Enemy020", Add<Enemy020>, "enemy_spinner", 400, 12, 1.2f, 4.0f, 0, 0.5f, 1.0f, 0.65f, true},
    {21, "Enemy021", Add<Enemy021>, "enemy_block", 380, 11, 1.2f, 1.8f, 90, 10, 1.0f, 0.65f, false},
    {22, "Enemy022", Add<Enemy022>, "enemy_jelly", 440, 12, 1.4f, 36.0f, 9, 0, 1.1f, 0.7f, true},
    {23, "Enemy023", Add<Enemy023>, "enemy_bat", 420, 12, 1.4f, 3.4f, 10, 8, 1.0f, 0.65f, true},
    {24, "Enemy024", Add<Enemy024>, "enemy_turret", 900, 20, 2.0f, 1.2f, 60, 12, 1.3f, 0.85f, false},
    {25, "Enemy025", Add<Enemy025>, "enemy_shard", 320, 10, 1.2f, 36.0f, 10, 0, 0.9f, 0.55f, true},
};

struct BossRow {
    int number;
    float hp, exp;
    float speed, sway, scale;  // speed: the hunters' push (bosses 1 and 2)
};
// Bosses 1..8. Their hit points grow with the chapter and the wave they come
// on (x 2^chapter x 1.35^(wave div 5), 1.8 to 88 times these), so a boss met
// late carries far less here than one met on chapter 1's wave 10 or 20: each
// fight lasts one to two minutes for the ship a player has by then.
const BossRow kBosses[] = {
    {1, 6000, 120, 24.0f, 0.60f, 2.2f}, {2, 8500, 140, 24.0f, 0.70f, 2.3f},
    {3, 2250, 160, 3.0f, 0.55f, 2.4f},  {4, 1800, 180, 3.0f, 0.75f, 2.4f},
    {5, 2500, 200, 3.0f, 0.65f, 2.5f},  {6, 4000, 220, 3.0f, 0.80f, 2.5f},
    {7, 2400, 240, 3.0f, 0.50f, 2.7f},  {8, 2100, 280, 3.0f, 0.70f, 2.8f},
};

// The kinds that keep apart from their own, by flocking separation.
EnemyInfo FlockInfo(const char* kind) {
    for (int i = 0; i <= static_cast<int>(EnemyInfo::ENEMY025); ++i)
        if (const char* k = KindOf(static_cast<EnemyInfo>(i)); k && std::string(k) == kind)
            return static_cast<EnemyInfo>(i);
    return EnemyInfo::ENEMY016;  // selects none
}

eng::GameObject* Body(const std::string& name, const char* sprite, float scale, float radius, int layer,
                      const char* tag) {
    eng::GameObject* t = eng::NewTemplate(name);
    t->tag = tag;
    t->layer = layer;
    t->transform().localScale = {scale, scale, 1};
    auto* sr = t->AddComponent<eng::SpriteRenderer>(sprite);
    sr->sortingLayerName = "Enemy";
    auto* col = t->AddComponent<eng::CircleCollider2D>(radius);
    col->isTrigger = true;
    auto* rb = t->AddComponent<eng::Rigidbody2D>();
    rb->mass = 1.0f;
    rb->linearDrag = 4.0f;  // the flocking pushes die out quickly
    rb->freezeRotation = true;
    return t;
}

// A laser warning: a thin line from its root along the root's up axis.
eng::GameObject* LaserWarning() {
    eng::GameObject* tmpl = eng::NewTemplate("LaserWindUp");
    eng::GameObject* line = eng::NewObject("Line", tmpl);
    line->transform().localPosition = {0, 6, 0};
    // "white" is 8 px, 0.08 units: a line 0.08 wide and 12 long in the boss's units.
    line->transform().localScale = {1.0f, 150.0f, 1};
    auto* sr = line->AddComponent<eng::SpriteRenderer>("white");
    sr->sortingLayerName = "Enemy";
    sr->color = eng::Color(1.0f, 0.25f, 0.35f, 0.45f);
    return tmpl;
}

// The boss's four effect objects: glows about its core, inactive at rest.
void AddBossEffects(eng::GameObject* t, BossEffectController* fx) {
    const eng::Vector3 at[] = {{0, 0, 0}, {-0.6f, -0.3f, 0}, {0.6f, -0.3f, 0}, {0, -0.7f, 0}};
    const eng::Color tint[] = {eng::Color(1.0f, 0.4f, 0.5f, 0.8f), eng::Color(1.0f, 0.6f, 0.2f, 0.8f),
                               eng::Color(1.0f, 0.6f, 0.2f, 0.8f), eng::Color(0.8f, 0.4f, 1.0f, 0.8f)};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* g = eng::NewObject("BossFx" + std::to_string(i), t);
        g->transform().localPosition = at[i];
        g->transform().localScale = {0.7f, 0.7f, 1};
        auto* sr = g->AddComponent<eng::SpriteRenderer>("fx_glow");
        sr->sortingLayerName = "Enemy";
        sr->color = tint[i];
        g->SetActive(false);
        fx->bossEffect.emplace_back(g);
    }
}

// The boss kind of boss n with its dispatcher, effect holder and glide.
Boss* AddBoss(eng::GameObject* t, int n, eng::GameObject* warning) {
    Boss* b = nullptr;
    switch (n) {
        case 1: b = t->AddComponent<Boss01>(); b->numOfShot = 5; break;
        case 2: b = t->AddComponent<Boss02>(); b->numOfShot = 3; break;
        case 3: b = t->AddComponent<Boss03>(); b->timeToShot = 2.0f; break;
        case 4: b = t->AddComponent<Boss04>(); b->timeToShot = 1.5f; break;
        case 5: b = t->AddComponent<Boss05>(); b->numOfShot = 5; break;
        case 6: b = t->AddComponent<Boss06>(); b->numOfShot = 4; break;
        case 7: b = t->AddComponent<Boss07>(); b->numOfShot = 5; break;
        default: b = t->AddComponent<Boss08>(); b->numOfShot = 5; break;
    }
    b->rotateSpeed = 2.5f;
    b->stopDistance = 3.0f;
    b->minTime = 2.0f;
    b->maxTime = 3.5f;
    auto* glide = t->AddComponent<eng::TweenPosition>();
    glide->duration = 2.0f;
    glide->method = eng::TweenEase::EaseInOut;
    glide->worldSpace = true;
    glide->SetEnabled(false);
    b->tweenPosition = glide;
    auto* dispatcher = t->AddComponent<BulletBossController>();
    dispatcher->bossInfo = static_cast<BossInfo>(n - 1);
    auto* fx = t->AddComponent<BossEffectController>();
    AddBossEffects(t, fx);
    dispatcher->bossEffectController = fx;
    dispatcher->laserWindUpPrefab = warning;
    b->bulletController = dispatcher;
    return b;
}

}  // namespace

int EnemyLayer() {
    int layer = eng::LayerMask::NameToLayer("Enemy");
    if (layer < 0) {
        eng::LayerMask::SetLayerName(8, "Enemy");
        layer = 8;
    }
    return layer;
}

int PlayerLayer() {
    int layer = eng::LayerMask::NameToLayer("Player");
    if (layer < 0 && eng::LayerMask::SetLayerName(kPlayerLayer, "Player")) layer = kPlayerLayer;
    return layer;
}

std::vector<eng::GameObject*> BuildEnemyTemplates(eng::GameObject* pulse) {
    const int layer = EnemyLayer();
    const uint32_t enemyMask = eng::LayerMask::Of(layer);
    // The units' looks for the ship (the hunting bosses' look-ahead, the
    // walkers' push and the closers' pull) test the tag of what they meet; on
    // the default layer if no layer could be named for the ship.
    const int playerLayer = PlayerLayer();
    const uint32_t playerMask = eng::LayerMask::Of(playerLayer >= 0 ? playerLayer : 0);
    std::vector<eng::GameObject*> out(34, nullptr);
    for (const KindRow& k : kKinds) {
        eng::GameObject* t = Body(k.name, k.sprite, k.scale, k.radius, layer, "Enemy");
        Enemy* e = k.add(t);
        e->maxHp = k.hp;
        e->exp = k.exp;
        e->baseExp = k.baseExp;
        e->moveSpeed = e->basicMoveSpeed = k.speed;
        e->rotateSpeed = k.rotateSpeed;
        e->stopDistance = k.stopDistance;
        e->botLayerMask = enemyMask;
        e->playerLayerMask = playerMask;
        e->pulsePrefab = pulse;
        e->minTime = 2.0f;
        e->maxTime = 4.0f;
        e->timeToShot = 2.5f;
        e->timeToNextTurn = 3.0f;
        if (k.flock) {
            auto* f = t->AddComponent<FlockingSystem>();
            f->enemyInfo = FlockInfo(k.name);
            f->minDistanceAllowed = 1.6f * k.scale;
            f->force = 12.0f;
        }
        out[static_cast<size_t>(k.index)] = t;
    }
    TuneKinds013to025(out);
    DressEnemyBehaviours(out);
    TuneVariants(out);
    eng::GameObject* warning = LaserWarning();
    for (const BossRow& r : kBosses) {
        const std::string name = "Boss0" + std::to_string(r.number);
        const std::string sprite = "boss_0" + std::to_string(r.number);
        eng::GameObject* t = Body(name, sprite.c_str(), r.scale, 1.1f, layer, "Boss");
        Boss* b = AddBoss(t, r.number, warning);
        b->boss = true;
        b->special = true;
        b->maxHp = r.hp;
        b->exp = r.exp;
        b->moveSpeed = b->basicMoveSpeed = r.speed;
        b->botLayerMask = enemyMask;
        b->playerLayerMask = playerMask;
        out[static_cast<size_t>(25 + r.number)] = t;
    }
    return out;
}

}  // namespace scenes
