// The enemies' fire: the enemy bullet templates (hot pink and orange rounds,
// on their own physics layer) and the emitters on each enemy template that
// shoots, tuned in one table below.
#include <initializer_list>
#include <string>

#include "art/Palette.h"
#include "combat/bullets/AutoFindPlayerBullet.h"
#include "combat/bullets/EnemyIncreaseSpeedBullet.h"
#include "combat/bullets/EnemySplitBullet.h"
#include "enemies/shots/EnemyBulletController.h"
#include "enemies/shots/EnemyNwayShot.h"
#include "enemies/shots/EnemyRandomShot.h"
#include "enemies/shots/EnemySpiralShot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/BotBullet.h"

namespace scenes {
namespace {

constexpr int kEnemyBulletLayer = 10;

// Looks the bullet layer up by name first, and claims slot 10 only when the name is not registered
// yet. A negative result means the claim failed too; Round and AddEnemyFire then leave the layer
// and the collision filters alone.
int EnemyBulletLayer() {
    int layer = eng::LayerMask::NameToLayer("EnemyBullet");
    if (layer < 0 && eng::LayerMask::SetLayerName(kEnemyBulletLayer, "EnemyBullet")) layer = kEnemyBulletLayer;
    return layer;
}

eng::GameObject* Flash(const std::string& name, eng::Color c, float scale) {
    return EffectTemplate(name, "fx_glow", c, scale);
}

eng::GameObject* Burst(const std::string& name, eng::Color c) {
    return BurstTemplate(name, c, 0.5f, {8, 2, 5, 0.3f, 0.2f});
}

// Speed times life gives the reach of a round at constant speed: pink 7.0 x 4.5 = 31.5 units,
// orange 5.5 x 5.0 = 27.5, and the splitting round just 4.0 x 1.2 = 4.8.
struct RoundTuning {
    float speed;   // world units per second
    float life;    // seconds
    float damage;  // chapter 1, waves 1-9
    float size;
};

// Pink rounds are the aimed shots; orange ones the scattered and spiral fire.
constexpr RoundTuning kPink{7.0f, 4.5f, 6, 1.4f};
constexpr RoundTuning kOrange{5.5f, 5.0f, 5, 1.3f};

// Builds one round template around the bullet component T and returns that component, so
// AddEnemyFire can go on to set the fields only T has. T needs the BotBullet fields written here.
// The size scales the whole object and also feeds the trail width and scaleDegrease, so the trail
// of a 1.4 round has a startWidth of 0.28.
template <class T>
T* Round(const std::string& name, const char* sprite, eng::Color glow, const RoundTuning& tune, int layer,
         eng::GameObject* impact) {
    eng::GameObject* t = eng::NewTemplate(name);
    t->tag = "EnemyProjectile";
    if (layer >= 0) t->layer = layer;
    t->transform().localScale = {tune.size, tune.size, 1};
    auto* sr = t->AddComponent<eng::SpriteRenderer>(sprite);
    sr->sortingLayerName = "Bullet";
    sr->sortingOrder = 2;  // above the ship's own rounds
    t->AddComponent<eng::CircleCollider2D>(0.16f)->isTrigger = true;  // a little inside the glow
    auto* trail = t->AddComponent<eng::TrailRenderer>();
    trail->time = 0.1f;
    trail->startWidth = 0.2f * tune.size;
    trail->endWidth = 0;
    trail->startColor = glow.WithAlpha(0.6f);
    trail->endColor = glow.WithAlpha(0);
    trail->sortingLayerName = "Bullet";
    trail->sortingOrder = 1;
    T* b = t->template AddComponent<T>();
    b->speed = tune.speed;
    b->timeLife = tune.life;
    b->basicDamage = tune.damage;
    b->trailRenderers.push_back(trail);
    b->impactBulletPrefab = {impact};
    b->colorDegrease = 3;
    b->scaleDegrease = {tune.size, tune.size, 0};
    return b;
}

enum class Gun { None, Nway, Random, Spiral };
// Homing and accelerating rounds are pink (aimed), splitting ones orange.
enum class Ammo { Pink, Orange, Homing, Speed, Split };
// Sizes the rounds array, so it must grow with Ammo, whose values are the indices into it.
constexpr int kAmmoKinds = 5;

// For n-way guns, amount divided by wayNum gives the number of lines: Enemy013 fires 4 bullets as
// 2 lines of 2, 0.2 s apart, and Enemy007 fires 3 single bullets 0.15 s apart. The spiral rows
// each close one full circle: 12 x 30, 16 x 22.5 and 8 x 45 all make 360 degrees. Random and
// spiral rows leave wayNum at 0 because Arm does not read it for them.
struct GunRow {
    const char* kind;  // the enemy template's name
    Gun gun;
    Ammo ammo;
    int amount;
    int wayNum;       // n-way: bullets per line
    float angle;      // n-way: spacing; random: range width; spiral: shift per bullet
    float lineDelay;  // n-way: between lines; random: between turns; spiral: between bullets
    int turns;        // random: turns per volley; n-way: follow-up chain length
};

// kind                 gun          ammo          amt way angle  delay turns
const GunRow kGuns[] = {
    {"Enemy000", Gun::Nway, Ammo::Pink, 3, 3, 15, 0.2f, 0},
    {"EnemyRotate", Gun::Nway, Ammo::Pink, 1, 1, 0, 0.2f, 0},
    {"Enemy002", Gun::Nway, Ammo::Pink, 1, 1, 0, 0.2f, 0},
    {"Enemy003", Gun::Nway, Ammo::Pink, 2, 2, 12, 0.2f, 0},
    {"Enemy004", Gun::Random, Ammo::Orange, 8, 0, 360, 0.2f, 1},
    {"EnemyRandomHide", Gun::Random, Ammo::Orange, 5, 0, 100, 0.2f, 1},
    {"Enemy006", Gun::Nway, Ammo::Pink, 1, 1, 0, 0.2f, 0},
    {"Enemy007", Gun::Nway, Ammo::Pink, 3, 1, 0, 0.15f, 0},
    {"Enemy008", Gun::Spiral, Ammo::Orange, 12, 0, 30, 0.05f, 0},
    {"Enemy009", Gun::Nway, Ammo::Pink, 1, 1, 0, 0.2f, 0},
    {"Enemy010", Gun::Nway, Ammo::Pink, 5, 5, 20, 0.2f, 2},
    {"Enemy011", Gun::Random, Ammo::Orange, 6, 0, 90, 0.2f, 1},
    {"Enemy012", Gun::Nway, Ammo::Pink, 3, 3, 15, 0.2f, 0},
    {"Enemy013", Gun::Nway, Ammo::Pink, 4, 2, 10, 0.2f, 0},
    {"Enemy015", Gun::Random, Ammo::Orange, 5, 0, 60, 0.2f, 1},
    {"Enemy017", Gun::Nway, Ammo::Homing, 2, 1, 0, 0.3f, 0},
    {"Enemy018", Gun::Spiral, Ammo::Orange, 16, 0, 22.5f, 0.04f, 0},
    {"Enemy019", Gun::Nway, Ammo::Speed, 3, 3, 15, 0.2f, 0},
    {"Enemy020", Gun::Spiral, Ammo::Orange, 8, 0, 45, 0.06f, 0},
    {"Enemy021", Gun::Nway, Ammo::Split, 1, 1, 0, 0.2f, 0},
    {"Enemy022", Gun::Random, Ammo::Orange, 8, 0, 360, 0.2f, 1},
    {"Enemy023", Gun::Nway, Ammo::Pink, 4, 4, 12, 0.2f, 0},
    {"Enemy025", Gun::Nway, Ammo::Pink, 3, 3, 15, 0.2f, 0},
};

// Hangs a child with a controller and one shot component on the enemy template, filling both from
// the row. It does not look for a gun already there, so arming a template twice would give it two.
void Arm(eng::GameObject* enemy, const GunRow& row, eng::GameObject* const (&rounds)[kAmmoKinds],
         eng::GameObject* flash) {
    eng::GameObject* g = eng::NewObject("EnemyBulletController", enemy);
    auto* controller = g->AddComponent<EnemyBulletController>();
    controller->impactGunPrefab = flash;
    controller->effectParent = g;
    eng::GameObject* ammo = rounds[static_cast<int>(row.ammo)];
    // Each case creates its own shot type and sets the fields particular to it; the shared ones
    // are written once through this base pointer after the switch.
    BotBaseShot* shot = nullptr;
    switch (row.gun) {
        case Gun::Nway: {
            auto* n = g->AddComponent<EnemyNwayShot>();
            n->wayNum = row.wayNum;
            n->betweenAngle = row.angle;
            n->nextLineDelay = row.lineDelay;
            n->enemyBulletController = controller;
            // Enemy010 is the one n-way row with turns: its chain is 2 long, with a timeToNextTurn
            // of 0.4.
            if (row.turns > 0) {
                n->enemy010 = true;
                n->wayCount = row.turns;
                n->timeToNextTurn = 0.4f;
            }
            shot = n;
            break;
        }
        case Gun::Random: {
            auto* r = g->AddComponent<EnemyRandomShot>();
            r->randomRangeSize = row.angle;
            r->nextTurnDelay = row.lineDelay;
            r->turnCount = row.turns;
            r->randomDelayMin = 0.01f;
            r->randomDelayMax = 0.05f;
            r->enemyBulletController = controller;
            shot = r;
            break;
        }
        case Gun::Spiral: {
            auto* s = g->AddComponent<EnemySpiralShot>();
            s->shiftAngle = row.angle;
            s->betweenDelay = row.lineDelay;
            shot = s;
            break;
        }
        // Leaves before the writes below, as shot is still null; the child and its controller
        // stay, with no shot listed.
        case Gun::None: return;
    }
    shot->bulletPrefab = ammo;
    shot->bulletAmount = row.amount;
    shot->bot = enemy;
    controller->baseShot.emplace_back(shot);
}

}  // namespace

// Sets up the bullet layer, builds the five round templates, then arms the enemies named in kGuns.
// It must run after AddEnemies has put the enemy templates into b.templates under their names;
// before that, the rows find nothing to arm.
void AddEnemyFire(GamePlayBuild& b) {
    const int layer = EnemyBulletLayer();
    if (layer >= 0)
        if (eng::Physics2D* physics = eng::Physics2D::Current()) {
            // Enemy rounds touch only the ship and the skills' fields.
            physics->IgnoreLayerCollision(layer, layer);
            // A layer name that is not registered gives a negative number and is skipped.
            for (const char* other : {"Enemy", "PlayerBullet"})
                if (int o = eng::LayerMask::NameToLayer(other); o >= 0) physics->IgnoreLayerCollision(layer, o);
        }
    // One pink impact serves all five rounds, the orange ones included, and is the split round's
    // explosion as well.
    eng::GameObject* impact = Burst("BotBulletImpact", art::Palette::kEnemyPink);
    eng::GameObject* flash = Flash("BotMuzzle", art::Palette::kEnemyOrange.WithAlpha(0.85f), 0.7f);
    auto* pink = Round<BotBullet>("BotBullet", "bullet_enemy_pink", art::Palette::kEnemyPink, kPink, layer, impact);
    auto* orange =
        Round<BotBullet>("BotBulletOrange", "bullet_enemy_orange", art::Palette::kEnemyOrange, kOrange, layer, impact);
    auto* homing = Round<AutoFindPlayerBullet>("AutoFindPlayerBullet", "bullet_enemy_pink", art::Palette::kEnemyPink,
                                               {5.0f, 4.0f, 6, 1.6f}, layer, impact);
    homing->timeToActive = 0.3f;
    homing->timeToStopFollow = 1.8f;
    homing->rotateSpeed = 2.5f;  // a lazy turn a ship can outrun
    auto* fast = Round<EnemyIncreaseSpeedBullet>("EnemyIncreaseSpeedBullet", "bullet_enemy_pink",
                                                 art::Palette::kEnemyPink, {3.0f, 4.0f, 6, 1.2f}, layer, impact);
    fast->speedBonus = 4;
    auto* split = Round<EnemySplitBullet>("EnemySplitBullet", "bullet_enemy_orange", art::Palette::kEnemyOrange,
                                          {4.0f, 1.2f, 8, 1.8f}, layer, impact);
    split->splitBulletNum = 4;
    split->splitAngle = 45;
    split->newBulletSize = {1.1f, 1.1f, 1};
    split->scaleBullet = 1.5f;
    split->timeBonus = 1.5f;
    split->explodeFxPrefab = impact;
    // Makes the rounds available by name to whatever reads b.templates; an existing entry of the
    // same name is replaced.
    for (auto* r : std::initializer_list<BotBullet*>{pink, orange, homing, fast, split})
        b.templates[r->gameObject()->name] = r->gameObject();
    // Must follow the order of Ammo, as Arm indexes it with the enum value. Swapping two entries
    // would still compile, and the guns would fire the wrong rounds.
    eng::GameObject* const rounds[kAmmoKinds] = {pink->gameObject(), orange->gameObject(), homing->gameObject(),
                                                 fast->gameObject(), split->gameObject()};

    for (const GunRow& row : kGuns) {
        auto it = b.templates.find(row.kind);
        // A missing template costs only its own row: it is logged and the rest are still armed.
        if (it == b.templates.end() || !it->second) {
            eng::Log::Error(std::string("enemy fire: no enemy template ") + row.kind + " to arm");
            continue;
        }
        Arm(it->second, row, rounds, flash);
    }
}

}  // namespace scenes
