// The bullet registry, the player's bullet templates and the ship's weapon:
// the 16 shot slots (the column patterns and the laser) and the mine shot,
// tuned in one table below. Every tuning is checked as it is put in its slot;
// a bad one is refused with an error line and leaves its slot empty.
#include <string>

#include "art/BulletArt.h"
#include "art/Palette.h"
#include "combat/bullets/AutoFindEnemyBullet.h"
#include "combat/bullets/ExplodePlayerBullet.h"
#include "combat/bullets/PlayerBomb.h"
#include "combat/bullets/PlayerBullet.h"
#include "combat/bullets/PlayerSplitBullet.h"
#include "combat/ship/PlayerController.h"
#include "combat/shots/NwayPlayerShot.h"
#include "combat/shots/PlayerBulletController.h"
#include "combat/shots/RandomPlayerShot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/save/MainShipData.h"
#include "scenes/gameplay/BulletTable.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "scenes/gameplay/EnemyData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/RylBulletManager.h"

namespace scenes {
namespace {

using art::BulletShape;
using shots::WayInfo;

// Looks the layer up by name first and claims slot 9 for it only when no layer has that name. If
// the claim fails too, the result stays negative, so callers test for `layer >= 0` before they use
// it as an index.
int PlayerBulletLayer() {
    int layer = eng::LayerMask::NameToLayer("PlayerBullet");
    if (layer < 0 && eng::LayerMask::SetLayerName(kPlayerBulletLayer, "PlayerBullet")) layer = kPlayerBulletLayer;
    return layer;
}

eng::GameObject* Effect(const std::string& name, const std::string& sprite, eng::Color c, float scale) {
    return EffectTemplate(name, sprite, c, scale);
}

// Hands on half of `speed` and then `speed` itself: the impact burst's 4 goes in as 2 and 4, the
// blast's 9 as 4.5 and 9.
eng::GameObject* Burst(const std::string& name, eng::Color c, int count, float speed) {
    return BurstTemplate(name, c, 0.6f, {count, speed * 0.5f, speed, 0.35f, 0.22f});
}

// What the templates built by BulletTemplate have in common for one main ship. `layer` may be
// negative, meaning that no bullet layer could be had.
struct Look {
    art::Element element;
    eng::Color glow;
    int layer;
    uint32_t enemyMask;
};

// A bullet template: sprite, trigger collider, trail; the component is T.
template <class T>
T* BulletTemplate(const std::string& name, const Look& look, BulletShape shape, float size, float radius,
                  const BulletTuning& tune) {
    // Everything set here lands on the template, so the values must suit each bullet made from it.
    // T has to offer all the fields written below, as PlayerBullet and the kinds used in
    // AddBullets do.
    eng::GameObject* t = eng::NewTemplate(name);
    t->tag = "Untagged";
    // Without a bullet layer the template stays on the layer it was created with, and the
    // collision exemptions in AddBullets are skipped as well.
    if (look.layer >= 0) t->layer = look.layer;
    t->transform().localScale = {size, size, 1};
    auto* sr = t->AddComponent<eng::SpriteRenderer>(art::PlayerBulletSprite(shape, look.element));
    sr->sortingLayerName = "Bullet";
    auto* col = t->AddComponent<eng::CircleCollider2D>(radius);
    // A trigger reports the overlap without pushing, so a hit doesn't shove the enemy or deflect
    // the bullet.
    col->isTrigger = true;
    auto* trail = t->AddComponent<eng::TrailRenderer>();
    trail->time = 0.12f;
    // Grows with the bullet so that the trail fits its sprite: size 2.2 gives 0.154, size 1.8
    // gives 0.126.
    trail->startWidth = 0.07f * size;
    trail->endWidth = 0;
    trail->startColor = look.glow.WithAlpha(0.65f);
    trail->endColor = look.glow.WithAlpha(0);
    trail->sortingLayerName = "Bullet";
    trail->sortingOrder = -1;
    T* b = t->template AddComponent<T>();
    b->speed = tune.speed;
    b->timeLife = tune.life;
    b->percentRealDamage = tune.share;
    b->nextRatioPercent = tune.childShare;
    b->trailRenderers.push_back(trail);
    b->enemyLayerMask = look.enemyMask;
    b->smoothlyDestroy = tune.fade;
    b->colorDegrease = 4;
    b->trailWidthDegrease = 0.4f;
    b->trailTimeDegrease = 0.3f;
    // Twice the starting scale, so large and small bullets shrink in the same proportion: size 2.2
    // gives 4.4 and size 1.8 gives 3.6.
    b->scaleDegrease = {size * 2, size * 2, 0};
    return b;
}

}  // namespace

// Works in a fixed order: layer and collision rules, effects, bullet templates, then the weapon.
// Later steps keep pointers to what earlier ones made, and the ship with its PlayerController must
// already be in the world when the last step looks for it.
void AddBullets(GamePlayBuild& b) {
    eng::NewObject("RylBulletManager")->AddComponent<RylBulletManager>();

    int id = MainShipData::MainShip;
    // The id indexes kElement and is cast to an Element below, so an invalid one is replaced by 1
    // before either use.
    if (!MainShipData::ValidId(id)) id = 1;
    const auto element = static_cast<art::Element>(id);
    const int layer = PlayerBulletLayer();
    if (layer >= 0)
        if (eng::Physics2D* physics = eng::Physics2D::Current()) {
            // Player bullets, the laser and the mine share this layer, so this one rule keeps them
            // from touching one another.
            physics->IgnoreLayerCollision(layer, layer);
            // They leave from the ship, and nothing on it cares when they touch it.
            if (const int ship = PlayerLayer(); ship >= 0) physics->IgnoreLayerCollision(layer, ship);
        }
    // The bullets' and the mines' area searches want the units only: they
    // look on the units' layer, not through every enemy round around them.
    const Look look{element, art::Palette::kElement[id], layer, eng::LayerMask::Of(EnemyLayer())};

    // ---- effects
    eng::GameObject* impact = Burst("PlayerBulletImpact", look.glow, 6, 4);
    eng::GameObject* kill = Burst("PlayerBulletKill", art::Palette::kStar, 14, 7);
    eng::GameObject* blast = Burst("PlayerBulletBlast", look.glow, 18, 9);
    // One blast serves the explosive, split and seeker bullets and the mine, so a new scale here
    // changes the look of all four. The bullets' `explodeRadius` values are set separately and
    // don't follow it.
    blast->transform().localScale = {2.4f, 2.4f, 1};
    eng::GameObject* split = Effect("PlayerBulletSplitFx", "fx_ring", eng::Color::white(), 0.8f);
    eng::GameObject* muzzle[3] = {
        Effect("MuzzleGlow", "fx_glow", look.glow.WithAlpha(0.8f), 0.9f),
        Effect("MuzzleRing", "fx_ring", eng::Color::white().WithAlpha(0.7f), 0.5f),
        Effect("MuzzleSpark", "fx_spark", look.glow, 0.8f),
    };
    // Returns the pointer with its type unchanged, so the calls below can wrap BulletTemplate and
    // still set fields that only the derived bullet has. The middle entry is deliberately null;
    // the kill burst has to stay third.
    auto withImpacts = [&](auto* pb) {
        pb->impactBulletPrefab = {impact, nullptr, kill};  // one impact burst is enough to read a hit
        return pb;
    };

    // ---- bullet templates
    const BulletTemplates& tt = BulletKinds();
    auto* simple = withImpacts(BulletTemplate<PlayerBullet>("PlayerBullet", look, BulletShape::Bolt, 2.2f, 0.1f, tt.simple));
    auto* explode = withImpacts(BulletTemplate<ExplodePlayerBullet>("ExplodePlayerBullet", look, BulletShape::Orb, 2.0f, 0.12f, tt.explode));
    explode->explodeRadius = tt.explodeRadius;
    explode->explodeBulletEffect = blast;
    // Has to exist before the seeker, which takes it as its `splitBulletPrefab`. The split bullet
    // borrows only the table speed of this piece, so changing `tt.piece.speed` affects both.
    auto* piece = withImpacts(BulletTemplate<PlayerBullet>("SplitPiece", look, BulletShape::Spark, 1.8f, 0.1f, tt.piece));
    auto* splitB = withImpacts(BulletTemplate<PlayerSplitBullet>("PlayerSplitBullet", look, BulletShape::Shard, 2.4f, 0.1f, tt.split));
    splitB->splitFxPrefab = split;
    splitB->splitAngle = tt.splitAngle;
    splitB->newSpeed = tt.piece.speed;
    splitB->scaleBullet = 1.5f;
    splitB->timeAdd = -0.3f;
    splitB->explodeBulletEffect = blast;
    splitB->explodeRadius = 2;
    auto* seeker = withImpacts(BulletTemplate<AutoFindEnemyBullet>("AutoFindEnemyBullet", look, BulletShape::Seeker, 2.2f, 0.1f, tt.homing));
    seeker->bulletInfo = AutoFindEnemyBullet::BulletInfo::AUTO_FIND_AND_EXPLODE;
    seeker->allowFind = true;
    seeker->allowShoot = false;
    seeker->findRadius = 9;
    seeker->rotateSpeed = 7;
    seeker->timeToSplit = 0.7f;
    seeker->timeToFind = 0.25f;
    seeker->newSpeed = 10;
    seeker->timeLifeBonus = 0.2f;
    seeker->twoSplit = true;
    seeker->splitFxPrefab = split;
    seeker->explodeBulletEffect = blast;
    seeker->splitBulletPrefab = piece->gameObject();
    seeker->explodeRadius = 2.5f;
    // The laser: a beam ahead of the muzzle that moves with the ship; the
    // enemies take its damage themselves on contact with "PlayerLaser".
    eng::GameObject* laserObj = eng::NewTemplate("PlayerLaser");
    laserObj->tag = "PlayerLaser";
    if (layer >= 0) laserObj->layer = layer;
    // Set up by hand instead of through BulletTemplate: it gets no trail and no impact effects,
    // and takes only speed, life and share from its tuning.
    auto* laser = laserObj->AddComponent<PlayerBullet>();
    laser->laserBullet = true;
    laser->speed = tt.laser.speed;
    laser->timeLife = tt.laser.life;
    laser->percentRealDamage = tt.laser.share;
    eng::GameObject* beam = eng::NewObject("Beam", laserObj);
    // The collider sits on this child and not on the root, so the tag and the layer are repeated
    // here for contacts to be recognised.
    beam->tag = "PlayerLaser";
    if (layer >= 0) beam->layer = layer;
    // The box is 4.4 high and scaled by 3, so the beam is 13.2 long. Centring it at half of that,
    // 6.6, puts its lower end at the laser's origin; a change to the box or the scale needs a new
    // offset.
    beam->transform().localPosition = {0, 6.6f};
    beam->transform().localScale = {1.2f, 3.0f, 1};
    auto* beamSr = beam->AddComponent<eng::SpriteRenderer>(art::PlayerBulletSprite(BulletShape::Beam, element));
    beamSr->sortingLayerName = "Bullet";
    beamSr->blend = eng::BlendMode::Additive;
    beam->AddComponent<eng::BoxCollider2D>(eng::Vector2{0.4f, 4.4f})->isTrigger = true;
    // Registered before the search for the ship, so the template is in the map even when that
    // search fails.
    b.templates["PlayerBullet"] = simple->gameObject();

    eng::GameObject* mine = eng::NewTemplate("PlayerMine");
    mine->tag = "PlayerMine";
    if (layer >= 0) mine->layer = layer;
    auto* mineSr = mine->AddComponent<eng::SpriteRenderer>(art::PlayerBulletSprite(BulletShape::Mine, element));
    mineSr->sortingLayerName = "Bullet";
    mine->transform().localScale = {1.6f, 1.6f, 1};
    mine->AddComponent<eng::CircleCollider2D>(0.35f)->isTrigger = true;
    auto* bomb = mine->AddComponent<PlayerBomb>();
    bomb->explodeFxPrefab = blast;
    bomb->botLayerMask = look.enemyMask;

    // ---- the weapon on the ship
    PlayerController* pc = eng::FindObjectOfType<PlayerController>();
    eng::GameObject* ship = pc ? pc->gameObject() : nullptr;
    // Leaves early with the templates made but no weapon built and no `bulletController` assigned
    // here.
    if (!ship) {
        eng::Log::Error("bullets: no ship to carry the weapon");
        return;
    }
    eng::GameObject* weapon = eng::NewObject("Weapon", ship);
    weapon->transform().localPosition = {0, 0.7f};
    auto* holder = weapon->AddComponent<PlayerBulletController>();
    holder->effectParent = weapon;
    holder->impactGunPrefab = {muzzle[0], muzzle[1], muzzle[2]};
    // The order is simple, split, explode, seeker, and the assignments in the loop rely on these
    // indices. The objects were not created const, so casting the const away there is well
    // defined.
    const eng::GameObject* kinds[4] = {simple->gameObject(), splitB->gameObject(), explode->gameObject(),
                                       seeker->gameObject()};
    for (const SlotTuning& s : ShotSlots()) {
        eng::GameObject* g = eng::NewObject(std::string("Shot_") + shots::WayInfoName(s.way), weapon);
        PlayerBaseShot* shot = nullptr;
        // Each branch reads its own part of the row: `range` and `evenly` count only for random
        // shots, the way, angle and delay values only for the others. The laser and mine swaps are
        // in the second branch, so their rows must not be random.
        if (s.random) {
            auto* r = g->AddComponent<RandomPlayerShot>();
            r->bulletPrefab = const_cast<eng::GameObject*>(kinds[0]);
            r->randomRangeSize = s.range;
            r->evenlyDistribute = s.evenly;
            r->randomDelayMin = 0.01f;
            r->randomDelayMax = 0.04f;
            shot = r;
        } else {
            auto* n = g->AddComponent<NwayPlayerShot>();
            n->wayNum = s.wayNum;
            n->wayInfo = s.way;
            n->betweenAngle = s.between;
            n->nextLineDelay = s.lineDelay;
            n->turnTime = s.turnTime;
            n->simpleBullet = const_cast<eng::GameObject*>(kinds[0]);
            n->splitBullet = const_cast<eng::GameObject*>(kinds[1]);
            n->exploreBullet = const_cast<eng::GameObject*>(kinds[2]);
            n->autoFindEnemyBullet = const_cast<eng::GameObject*>(kinds[3]);
            // Must come after the plain assignment above, which would otherwise put the ordinary
            // bullet back. Only `simpleBullet` is swapped; the other three kinds stay as they are.
            if (s.slot == PlayerBulletController::kLaserSlot) n->simpleBullet = laser->gameObject();
            // Chosen by the way, while the mine slot below is chosen by a negative slot number, so
            // a mine row needs both.
            if (s.way == WayInfo::MineDeploy) n->simpleBullet = mine;
            shot = n;
        }
        // These fields belong to the base class and are filled for both kinds of shot before the
        // holder receives it, so that it is handed a complete tuning.
        shot->bulletAmount = s.amount;
        shot->accelerationTurn = s.turn;
        shot->laserShot = s.slot == PlayerBulletController::kLaserSlot;
        if (s.slot < 0) holder->SetMineShot(shot);
        else holder->SetShot(s.slot, shot);
    }
    // The ship gets its controller last, once the loop has offered it every row.
    pc->bulletController = holder;
}

}  // namespace scenes
