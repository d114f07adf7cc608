// The bosses' guns: each boss template gets the emitters its attacks name, by
// index (fans, bursts, splitting rounds and laser beams that follow their
// warning lines), and the laser sweep, the shield and the big laser glow the
// attacks switch on.
#include <algorithm>
#include <string>

#include "art/Palette.h"
#include "enemies/boss/BossLasers.h"
#include "enemies/boss/BossShots.h"
#include "enemies/boss/BossSplitBullet.h"
#include "enemies/boss/BulletBossController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/BotBullet.h"

namespace scenes {
namespace {

// Laser beams and sweeps are long: their length in the gun's units (the boss
// hulls are scaled about 2.5 times, so this crosses the screen).
constexpr float kBeamLength = 13.0f;

// The sprite's size in its parent's units, whatever its pixel size.
void Sprite(eng::GameObject* parent, const char* name, const char* sprite, eng::Vector3 at, eng::Vector3 size,
            eng::Color c, int order) {
    eng::GameObject* g = eng::NewObject(name, parent);
    g->transform().localPosition = at;
    const eng::Vector2 px = std::string(sprite) == "white" ? eng::Vector2{0.08f, 0.08f} : eng::Vector2{1.0f, 1.0f};
    g->transform().localScale = {size.x / px.x, size.y / px.y, 1};
    auto* sr = g->AddComponent<eng::SpriteRenderer>(sprite);
    sr->sortingLayerName = "Bullet";
    sr->sortingOrder = order;
    sr->color = c;
}

// A beam's look and body along its up axis from its root: a wide soft glow, a
// hot core and a flare at the muzzle; it hurts the ship every tick it touches.
BotBullet* BeamBody(eng::GameObject* root, eng::Color c, float damage, int layer) {
    root->tag = "EnemyProjectile";
    if (layer >= 0) root->layer = layer;
    Sprite(root, "Glow", "white", {0, kBeamLength / 2, 0}, {0.42f, kBeamLength, 1}, c.WithAlpha(0.4f), 3);
    Sprite(root, "Core", "white", {0, kBeamLength / 2, 0}, {0.12f, kBeamLength, 1}, eng::Color(1, 0.92f, 0.97f, 0.95f),
           4);
    Sprite(root, "Flare", "fx_glow", {0, 0, 0}, {0.9f, 0.9f, 1}, c.WithAlpha(0.9f), 5);
    auto* col = root->AddComponent<eng::BoxCollider2D>(eng::Vector2{0.3f, kBeamLength});
    col->offset = {0, kBeamLength / 2};
    col->isTrigger = true;
    auto* b = root->AddComponent<BotBullet>();
    b->laserBullet = true;
    b->speed = 0;
    b->basicDamage = damage;
    return b;
}

// The beam a laser emitter fires: held by the gun, on for `life` seconds, then
// fading; turning at `turn` degrees a second half a second after it shows.
eng::GameObject* BeamTemplate(const std::string& name, eng::Color c, float life, float turn, int layer) {
    eng::GameObject* t = eng::NewTemplate(name);
    BotBullet* b = BeamBody(t, c, 4, layer);
    b->timeLife = life;
    b->colorDegrease = 4;
    if (turn != 0) t->AddComponent<LaserRotator>()->rotateSpeed = turn;
    return t;
}

// A round that splits into two smaller ones at the end of its flight.
eng::GameObject* SplitRound(const eng::GameObject* like, eng::GameObject* impact) {
    eng::GameObject* tmpl = eng::NewTemplate("BossSplitBullet");
    tmpl->tag = like->tag;
    tmpl->layer = like->layer;
    tmpl->transform().localScale = {2.2f, 2.2f, 1};
    auto* sr = tmpl->AddComponent<eng::SpriteRenderer>("bullet_enemy_orange");
    sr->sortingLayerName = "Bullet";
    sr->sortingOrder = 2;
    tmpl->AddComponent<eng::CircleCollider2D>(0.16f)->isTrigger = true;
    auto* trail = tmpl->AddComponent<eng::TrailRenderer>();
    trail->time = 0.12f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0;
    trail->startColor = art::Palette::kEnemyOrange.WithAlpha(0.6f);
    trail->endColor = art::Palette::kEnemyOrange.WithAlpha(0);
    trail->sortingLayerName = "Bullet";
    trail->sortingOrder = 1;
    auto* b = tmpl->AddComponent<BossSplitBullet>();
    b->speed = 4.5f;
    b->timeLife = 1.3f;
    b->basicDamage = 8;
    b->trailRenderers.push_back(trail);
    b->splitAngle = 28;
    b->splitBulletNum = 2;
    b->newBulletSize = {1.3f, 1.3f, 1};
    b->scaleBullet = 1.7f;
    b->timeBonus = 2.0f;
    b->explodeFxPrefab = impact;
    b->impactBulletPrefab = {impact};
    b->colorDegrease = 3;
    b->scaleDegrease = {1.3f, 1.3f, 0};
    return tmpl;
}

enum class Kind { Fan, Burst, Laser };
enum class Ammo { Pink, Orange, Split };

struct GunRow {
    int k;           // index in the boss's shot list
    Kind kind;
    Ammo ammo;       // fans and bursts
    float x, y;      // where on the hull (its local units)
    int amount;      // rounds per volley (laser: beams)
    int wayNum;      // fan and laser: per line
    float angle;     // fan and laser: spacing; burst: sector width
    int repeats;     // fan: wayCount; burst: turns
    float delay;     // before each volley (laser: after its warning)
    bool aimed;      // fan: centred on the ship
    float turn;      // laser: degrees a second once it turns
    float life;      // laser: seconds on
};

struct BossGuns {
    int boss;
    std::initializer_list<GunRow> guns;
};

// Laser emitters sit where their attack's warnings are, fire along the same
// lines (the boss's facing + 180, or the warnings' fixed fan) and wait out the
// warning before the beam shows.
const BossGuns kGuns[] = {
    {1,
     {{0, Kind::Fan, Ammo::Pink, 0, -0.4f, 10, 5, 12, 3, 0.3f, true, 0, 0},
      {1, Kind::Burst, Ammo::Orange, 0, -0.4f, 12, 0, 120, 2, 0.3f, false, 0, 0},
      {2, Kind::Laser, Ammo::Pink, -0.45f, -0.3f, 1, 1, 0, 1, 2.5f, false, 0, 1.0f},
      {3, Kind::Laser, Ammo::Pink, 0.45f, -0.3f, 1, 1, 0, 1, 2.5f, false, 0, 1.0f},
      {4, Kind::Laser, Ammo::Pink, 0, 0, 1, 1, 0, 1, 2.5f, false, 0, 1.0f},
      {5, Kind::Fan, Ammo::Split, 0, 0, 8, 8, 45, 1, 0.2f, false, 0, 0}}},
    {2,
     {{0, Kind::Fan, Ammo::Pink, -0.4f, -0.4f, 5, 5, 14, 2, 0.5f, false, 0, 0},
      {1, Kind::Fan, Ammo::Pink, 0.4f, -0.4f, 5, 5, 14, 2, 0.5f, false, 0, 0},
      {2, Kind::Fan, Ammo::Orange, 0, -0.4f, 3, 3, 20, 2, 0.5f, true, 0, 0},
      {3, Kind::Burst, Ammo::Orange, -0.4f, -0.2f, 8, 0, 100, 3, 0.2f, false, 0, 0},
      {4, Kind::Burst, Ammo::Orange, 0.4f, -0.2f, 8, 0, 100, 3, 0.2f, false, 0, 0},
      {5, Kind::Fan, Ammo::Split, 0, -0.3f, 3, 3, 30, 2, 0.2f, true, 0, 0},
      {6, Kind::Burst, Ammo::Pink, 0, 0, 10, 0, 360, 1, 0.4f, false, 0, 0}}},
    {3,
     {{0, Kind::Laser, Ammo::Pink, 0, 0, 8, 8, 45, 1, 2.3f, false, 24, 2.2f},
      {1, Kind::Laser, Ammo::Pink, -0.45f, -0.3f, 1, 1, 0, 1, 0.7f, false, 0, 2.2f},
      {2, Kind::Laser, Ammo::Pink, 0, -0.4f, 1, 1, 0, 1, 0.7f, false, 0, 2.2f},
      {3, Kind::Laser, Ammo::Pink, 0.45f, -0.3f, 1, 1, 0, 1, 0.7f, false, 0, 2.2f},
      {4, Kind::Fan, Ammo::Split, 0, -0.3f, 6, 3, 25, 1, 0.3f, true, 0, 0}}},
    {4,
     {{0, Kind::Fan, Ammo::Pink, 0, -0.4f, 7, 7, 12, 4, 0.3f, true, 0, 0},
      {1, Kind::Burst, Ammo::Orange, 0, -0.3f, 14, 0, 160, 2, 0.3f, false, 0, 0},
      {2, Kind::Laser, Ammo::Pink, -0.45f, -0.3f, 1, 1, 0, 1, 0.7f, false, 0, 2.2f},
      {3, Kind::Laser, Ammo::Pink, 0, -0.4f, 1, 1, 0, 1, 0.7f, false, 0, 2.2f},
      {4, Kind::Laser, Ammo::Pink, 0.45f, -0.3f, 1, 1, 0, 1, 0.7f, false, 0, 2.2f},
      {5, Kind::Fan, Ammo::Split, 0, -0.3f, 5, 5, 18, 2, 0.3f, false, 0, 0}}},
    {5,
     {{0, Kind::Fan, Ammo::Pink, 0, -0.4f, 12, 6, 15, 3, 0.3f, true, 0, 0},
      {1, Kind::Laser, Ammo::Pink, 0, 0, 4, 4, 90, 1, 1.6f, false, 40, 2.5f},
      {2, Kind::Burst, Ammo::Orange, 0, 0, 16, 0, 360, 2, 0.3f, false, 0, 0},
      {3, Kind::Fan, Ammo::Split, 0, -0.3f, 6, 6, 60, 1, 0.3f, false, 0, 0}}},
    {6,
     {{0, Kind::Fan, Ammo::Pink, 0, -0.4f, 9, 9, 14, 2, 0.3f, true, 0, 0},
      {1, Kind::Burst, Ammo::Orange, 0, 0, 10, 0, 360, 6, 0.4f, false, 0, 0},
      {2, Kind::Fan, Ammo::Orange, -0.4f, -0.3f, 6, 6, 16, 2, 0.3f, false, 0, 0},
      {3, Kind::Fan, Ammo::Split, 0.4f, -0.3f, 3, 3, 40, 1, 0.3f, true, 0, 0},
      {4, Kind::Fan, Ammo::Pink, 0, -0.4f, 12, 12, 30, 1, 0.2f, false, 0, 0}}},
    {7,
     {{0, Kind::Fan, Ammo::Pink, 0, -0.4f, 12, 6, 12, 2, 0.3f, true, 0, 0},
      {1, Kind::Burst, Ammo::Orange, -0.5f, -0.3f, 6, 0, 90, 2, 0.2f, false, 0, 0},
      {2, Kind::Burst, Ammo::Orange, 0.5f, -0.3f, 6, 0, 90, 2, 0.2f, false, 0, 0},
      {3, Kind::Fan, Ammo::Pink, -0.3f, -0.4f, 3, 3, 15, 1, 0.4f, true, 0, 0},
      {4, Kind::Fan, Ammo::Pink, 0.3f, -0.4f, 3, 3, 15, 1, 0.4f, true, 0, 0},
      {5, Kind::Laser, Ammo::Pink, 0, -0.2f, 5, 5, 45, 1, 2.2f, false, 12, 2.0f},
      {6, Kind::Fan, Ammo::Split, 0, -0.4f, 4, 4, 30, 1, 0.3f, true, 0, 0},
      {7, Kind::Burst, Ammo::Pink, -0.5f, -0.2f, 8, 0, 140, 1, 0.3f, false, 0, 0},
      {8, Kind::Burst, Ammo::Pink, 0.5f, -0.2f, 8, 0, 140, 1, 0.3f, false, 0, 0}}},
    {8,
     {{0, Kind::Fan, Ammo::Pink, 0, -0.4f, 15, 5, 12, 1, 0.3f, true, 0, 0},
      {1, Kind::Burst, Ammo::Orange, -0.5f, -0.2f, 10, 0, 200, 3, 0.3f, false, 0, 0},
      {2, Kind::Burst, Ammo::Orange, 0.5f, -0.2f, 10, 0, 200, 3, 0.3f, false, 0, 0},
      {3, Kind::Fan, Ammo::Split, 0, -0.4f, 5, 5, 24, 1, 0.3f, true, 0, 0},
      {4, Kind::Laser, Ammo::Pink, 0, 0, 8, 8, 45, 1, 2.2f, false, -30, 2.5f},
      {5, Kind::Burst, Ammo::Pink, 0, 0, 20, 0, 360, 2, 0.3f, false, 0, 0}}},
};

BotBaseShot* MakeGun(const GunRow& r, BossId id, eng::GameObject* gun, eng::GameObject* const ammo[3],
                     eng::GameObject* beam) {
    switch (r.kind) {
        case Kind::Laser:
        case Kind::Fan: {
            auto* fan = gun->AddComponent<NWayShotBoss>();
            fan->boss = id;
            fan->wayCount = r.repeats;
            fan->wayNum = r.wayNum;
            fan->bulletAmount = r.amount;
            fan->betweenAngle = r.angle;
            fan->timeDelay = r.delay;
            fan->special = r.aimed;
            fan->shotLaser = r.kind == Kind::Laser;
            fan->bulletPrefab = fan->shotLaser ? beam : ammo[static_cast<int>(r.ammo)];
            return fan;
        }
        case Kind::Burst: {
            auto* burst = gun->AddComponent<RandomShotBoss>();
            burst->randomRangeSize = r.angle;
            burst->bulletAmount = r.amount;
            // Some bursts vary their count, from 3 up: the even spread holds for any count.
            burst->randomBulletNum = r.amount <= 8;
            burst->minBulletNum = 3;
            burst->maxBulletNum = r.amount + 1;
            burst->timeDelay = r.delay;
            burst->turnCount = r.repeats;
            burst->nextTurnDelay = 0.4f;
            burst->bulletPrefab = ammo[static_cast<int>(r.ammo)];
            return burst;
        }
    }
    return nullptr;
}

// Boss 2's laser sweep: two beams out of its face, 25 degrees either side,
// kept pointing out of the hull while it turns; inactive at rest.
void AddSweep(eng::GameObject* boss, BulletBossController* bc, int layer) {
    for (float side : {-25.0f, 25.0f}) {
        eng::GameObject* pivot = eng::NewObject("LaserWipeUp", boss);
        pivot->AddComponent<LaserWipeUp>()->parent = boss;
        eng::GameObject* beam = eng::NewObject("Beam", pivot);
        beam->transform().localRotation = side;
        BotBullet* b = BeamBody(beam, art::Palette::kEnemyMagenta, 5, layer);
        b->allowMove = false;  // on until the sweep switches it off
        pivot->SetActive(false);
        bc->laserWipeUps.emplace_back(pivot);
    }
}

// Boss 4's fans come out of a swivel gun that sweeps across each volley and
// snaps back to rest after it.
void AddSwivel(eng::GameObject* gun, NWayShotBoss* fan) {
    eng::GameObject* barrel = eng::NewObject("Barrel", gun);
    barrel->transform().localScale = {0.7f, 0.7f, 1};
    auto* sr = barrel->AddComponent<eng::SpriteRenderer>("boss_gun");
    sr->sortingLayerName = "Enemy";
    sr->sortingOrder = 6;
    auto* turn = gun->AddComponent<eng::TweenRotation>();
    turn->from = -28;
    turn->to = 28;
    turn->duration = std::max(fan->timeDelay, 0.25f);
    turn->method = eng::TweenEase::EaseInOut;
    turn->SetEnabled(false);
    fan->gunRotation = turn;
}

// Boss 1's shield: a ring about the hull that turns weapon hits away.
void AddShield(eng::GameObject* boss, BulletBossController* bc) {
    eng::GameObject* s = eng::NewObject("Shield", boss);
    s->transform().localScale = {2.0f, 2.0f, 1};
    auto* ring = s->AddComponent<eng::SpriteRenderer>("fx_ring");
    ring->sortingLayerName = "Enemy";
    ring->sortingOrder = 5;
    ring->color = eng::Color(0.55f, 0.85f, 1.0f, 0.9f);
    Sprite(s, "Glow", "fx_glow", {0, 0, 0}, {1.1f, 1.1f, 1}, eng::Color(0.4f, 0.7f, 1.0f, 0.35f), 4);
    s->AddComponent<BossShield>()->duration = 3.5f;
    s->SetActive(false);
    bc->shield = s;
}

}  // namespace

void AddBossFire(GamePlayBuild& b) {
    auto find = [&b](const char* name) -> eng::GameObject* {
        auto it = b.templates.find(name);
        return it == b.templates.end() ? nullptr : it->second;
    };
    eng::GameObject* pink = find("BotBullet");
    eng::GameObject* orange = find("BotBulletOrange");
    if (!pink) {
        eng::Log::Warning("boss fire: no enemy round; the bosses hold their fire");
        return;
    }
    if (!orange) orange = pink;
    const int layer = pink->layer;
    eng::GameObject* impact = EffectTemplate("BossSplitFlash", "fx_glow", art::Palette::kEnemyOrange, 0.9f);
    eng::GameObject* split = SplitRound(orange, impact);
    b.templates["BossSplitBullet"] = split;
    eng::GameObject* const ammo[3] = {pink, orange, split};
    eng::GameObject* bigLaser = EffectTemplate("BossLaserFx", "fx_glow", art::Palette::kEnemyPink.WithAlpha(0.9f), 4.0f);

    for (const BossGuns& g : kGuns) {
        eng::GameObject* t = find(("Boss0" + std::to_string(g.boss)).c_str());
        BulletBossController* bc = t ? t->GetComponent<BulletBossController>() : nullptr;
        if (!bc) continue;
        const BossId id = static_cast<BossId>(g.boss - 1);
        bc->shotList.assign(g.guns.size(), {});
        for (const GunRow& r : g.guns) {
            eng::GameObject* gun = eng::NewObject("Gun" + std::to_string(r.k), t);
            gun->transform().localPosition = {r.x, r.y, 0};
            eng::GameObject* beam = nullptr;
            if (r.kind == Kind::Laser)
                beam = BeamTemplate("BossLaser" + std::to_string(g.boss) + "_" + std::to_string(r.k),
                                    art::Palette::kEnemyPink, r.life, r.turn, layer);
            BotBaseShot* shot = MakeGun(r, id, gun, ammo, beam);
            shot->bot = t;
            if (id == BossId::BOSS_4 && r.kind == Kind::Fan) AddSwivel(gun, static_cast<NWayShotBoss*>(shot));
            bc->shotList[static_cast<size_t>(r.k)] = {shot};
        }
        bc->LaserFxPrefab = bigLaser;
        bc->laserFxParent = bc->shotList.size() > 4 ? bc->shotList[4].baseShot->gameObject() : t;
        if (g.boss == 1) AddShield(t, bc);
        if (g.boss == 2) AddSweep(t, bc, layer);
    }
}

}  // namespace scenes
