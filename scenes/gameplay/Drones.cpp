// The support drones: the controller, the anchors beside the ship, a template
// per drone and rank with its four patterns, and the drone bullets in each
// main ship's colour.
#include <string>

#include "art/ArtBook.h"
#include "art/BulletArt.h"
#include "art/Palette.h"
#include "combat/drones/SupportShip.h"
#include "combat/drones/SupportShipBullet.h"
#include "combat/drones/SupportShipController.h"
#include "combat/drones/SupportShipShot.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/save/DroneData.h"
#include "foundation/save/MainShipData.h"
#include "meta/drone/DroneHangar.h"
#include "scenes/gameplay/EffectTemplates.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {

using Info = SupportShipBullet::BulletInfo;

struct DroneBulletLook {
    Info info;
    art::BulletShape shape;
    float size, speed, life;
};
// Rows must stand in the order of the Info values: AddDrones stores the templates by row number,
// and AddPatterns fetches them by the Info value cast to int. A new row also needs the array
// dimension of 3 raised wherever it appears.
const DroneBulletLook kBulletLooks[] = {
    {Info::Normal, art::BulletShape::Spark, 1.5f, 14.0f, 1.1f},
    {Info::AutoFind, art::BulletShape::Seeker, 1.6f, 10.0f, 0.6f},
    {Info::Split, art::BulletShape::Orb, 1.6f, 11.0f, 0.55f},
};

eng::GameObject* DroneBullet(const DroneBulletLook& look, art::Element e, int layer, uint32_t enemyMask,
                             eng::GameObject* splitFx) {
    eng::GameObject* t = eng::NewTemplate("SupportShipBullet");
    // A negative layer means the name wasn't found, and the bullet then keeps its template's
    // initial layer.
    if (layer >= 0) t->layer = layer;
    t->transform().localScale = {look.size, look.size, 1};
    auto* sr = t->AddComponent<eng::SpriteRenderer>(art::PlayerBulletSprite(look.shape, e));
    sr->sortingLayerName = "Bullet";
    t->AddComponent<eng::CircleCollider2D>(0.1f)->isTrigger = true;
    auto* trail = t->AddComponent<eng::TrailRenderer>();
    const eng::Color glow = art::Palette::Of(e);
    trail->time = 0.15f;
    // Follows the bullet's size: the 1.5 spark gets a trail 0.09 wide at its start.
    trail->startWidth = 0.06f * look.size;
    trail->endWidth = 0;
    trail->startColor = glow.WithAlpha(0.6f);
    trail->endColor = glow.WithAlpha(0);
    trail->sortingLayerName = "Bullet";
    trail->sortingOrder = -1;
    auto* b = t->AddComponent<SupportShipBullet>();
    b->bulletInfo = look.info;
    b->moveSpeed = look.speed;
    b->timeLife = look.life;
    b->trailRenderers.emplace_back(trail);
    b->enemyLayerMask = enemyMask;
    b->splitFxPrefab = splitFx;
    b->prefab = t;
    return t;
}

// One row of a drone's attack list. `way` and `amount` are separate because the bonus for rank
// raises the amount alone.
struct Pattern {
    Info info;
    int way, amount;
    float between, lineDelay;
};

// The four patterns of drone `id` at `rank`: a burst, a fan, seekers, a splitter.
void AddPatterns(eng::GameObject* gun, SupportShipShotControl* control, int id, int rank,
                 eng::GameObject* const bullets[3][MainShipData::kShipCount]) {
    // Integer division gives 0 for ranks 1 and 2, 1 for 3 and 4, and 2 for 5. Drone 1 at rank 3
    // thus has a fan of 3 ways with 3 + 1 = 4 bullets, while the splitter stays at one bullet
    // whatever the rank.
    const int extra = (rank - 1) / 2;  // ranks 3 and 5 add a bullet
    const Pattern patterns[4] = {
        {Info::Normal, 1, 2 + extra, 0, 0.12f},
        {Info::Normal, 2 + id % 2, 2 + id % 2 + extra, 14, 0.15f},
        {Info::AutoFind, 1, 1 + extra, 0, 0.2f},
        {Info::Split, 1, 1, 0, 0},
    };
    for (int i = 0; i < 4; ++i) {
        const Pattern& p = patterns[i];
        eng::GameObject* g = eng::NewObject("Shot" + std::to_string(i), gun);
        auto* shot = g->AddComponent<SupportShipNwayShot>();
        shot->wayNum = p.way;
        shot->bulletAmount = p.amount;
        shot->betweenAngle = p.between;
        shot->nextLineDelay = p.lineDelay;
        // Adds one prefab per main ship in Element order, so the position in the list is the
        // element's value.
        for (int e = 0; e < MainShipData::kShipCount; ++e)
            shot->bulletPrefabs.emplace_back(bullets[static_cast<int>(p.info)][e]);
        // The position in `shotInfos` is the pattern's number, so reordering the table above
        // reorders the drone's attacks.
        control->shotInfos.push_back({shot});
    }
}

// `id` indexes the prefix table and must lie between 0 and kDroneCount - 1; ranks count from 1.
eng::GameObject* DroneTemplate(int id, int rank, eng::GameObject* const bullets[3][MainShipData::kShipCount]) {
    eng::GameObject* t = eng::NewTemplate(std::string(DroneData::kPrefix[static_cast<size_t>(id)]) + "Drone" +
                                          std::to_string(rank));
    // Each rank adds a little size: rank 1 gives 0.90 and rank 5 gives 1.10.
    const float size = 0.85f + 0.05f * static_cast<float>(rank);
    t->transform().localScale = {size, size, 1};
    auto* ship = t->AddComponent<SupportShip>();
    // The plain id is cast to the enum, so the drone numbering and the SupportShipInfo values have
    // to keep the same order.
    ship->supportShipInfo = static_cast<SupportShip::SupportShipInfo>(id);
    ship->shipId = id;
    auto* sr = t->AddComponent<eng::SpriteRenderer>(art::DroneSprite(id, DroneTier(rank)));
    sr->sortingLayerName = "Player";
    eng::GameObject* gun = eng::NewObject("Gun", t);
    gun->transform().localPosition = {0, 0.6f, 0};
    auto* control = gun->AddComponent<SupportShipShotControl>();
    AddPatterns(gun, control, id, rank, bullets);
    return t;
}

}  // namespace

void AddDrones(GamePlayBuild& b) {
    // Only looks the name up, unlike PlayerBulletLayer in Bullets.cpp, which registers it when
    // absent. Where nothing else names the layer, AddBullets must run first or the drone bullets
    // stay off it.
    const int layer = eng::LayerMask::NameToLayer("PlayerBullet");
    const int enemyLayer = eng::LayerMask::NameToLayer("Enemy");
    // Without an "Enemy" layer the mask takes in every layer, so a negative index never reaches
    // `Of` and the bullets don't end up with an empty search mask.
    const uint32_t enemyMask = enemyLayer >= 0 ? eng::LayerMask::Of(enemyLayer) : eng::LayerMask::kAll;
    eng::GameObject* splitFx = EffectTemplate("SupportShipSplitFx", "fx_ring", eng::Color::white(), 0.6f);
    // Built once and shared by all drones and ranks. The array itself lasts only for this call;
    // AddPatterns puts the pointers into each shot's own list.
    eng::GameObject* bullets[3][MainShipData::kShipCount];
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < MainShipData::kShipCount; ++e)
            bullets[k][e] = DroneBullet(kBulletLooks[k], static_cast<art::Element>(e), layer, enemyMask, splitFx);

    eng::GameObject* hub = eng::NewObject("SupportShipController");
    auto* controller = hub->AddComponent<SupportShipController>();
    for (int id = 0; id < DroneData::kDroneCount; ++id) {
        SupportShipController::SupportShipPrefab byRank;
        // Ranks start at 1 but the list at 0, so rank 3 is found at index 2. The outer list is
        // indexed by the drone id directly.
        for (int rank = 1; rank <= DroneData::kTopRank; ++rank) byRank.spShipPrefabs.emplace_back(DroneTemplate(id, rank, bullets));
        controller->supportShipPrefabs.push_back(std::move(byRank));
    }
    // The drones ride with the ship: they turn with it and come back with it
    // after a wave change.
    eng::GameObject* parent = eng::NewObject("SupportShips", b.ship);
    controller->parent = parent;
    // Mirrored offsets in the ship's local units, left first. The same index picks the anchor's
    // name and its `spawnPosition` entry, so the three must agree.
    const eng::Vector3 at[2] = {{-1.35f, -0.35f, 0}, {1.35f, -0.35f, 0}};
    for (int side = 0; side < 2; ++side) {
        eng::GameObject* anchor = eng::NewObject(side == 0 ? "SpawnLeft" : "SpawnRight", parent);
        anchor->transform().localPosition = at[side];
        controller->spawnPosition[side] = anchor;
    }
}

}  // namespace scenes
