// The enemies of the run: the registry, the wave spawner with its wave lists,
// templates and spawn points, the wave banner, the wave-exit portal and the
// fade, and the stand-ins for the parts of the wave road not built yet.
#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/controls/TestJoy.h"
#include "combat/life/Unit.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/ship/PlayerController.h"
#include "combat/ui/GameUIController.h"
#include "combat/ui/RunEnd.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/LoadWave.h"
#include "enemies/EnemyHooks.h"
#include "combat/RunStats.h"
#include "enemies/SpawnPointPosition.h"
#include "enemies/WaveStandIns.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "scenes/gameplay/EnemyData.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {
namespace {

// The portal starts at zero scale and opens to 1.6. The collider sits on the same object, so its
// radius of 1.2 grows with the scale to 1.92 at full size.
eng::GameObject* PortalTemplate() {
    eng::GameObject* t = eng::NewTemplate("BlackHole");
    t->transform().localScale = {0, 0, 1};
    auto* hole = t->AddComponent<BlackHole>();
    auto* col = t->AddComponent<eng::CircleCollider2D>(1.2f);
    col->isTrigger = true;
    auto* grow = t->AddComponent<eng::TweenScale>();
    grow->from = {0, 0, 1};
    grow->to = {1.6f, 1.6f, 1};
    grow->duration = 0.6f;
    // Left off so a fresh copy stays closed; BlackHole holds the tween and the collider through
    // the two fields set next.
    grow->SetEnabled(false);
    hole->col = col;
    hole->tweenScale = grow;
    // The spiral spins on its own child, so the grow tween owns the scale.
    eng::GameObject* spiral = eng::NewObject("Spiral", t);
    auto* sr = spiral->AddComponent<eng::SpriteRenderer>("fx_portal");
    sr->sortingLayerName = "Effect";
    auto* spin = spiral->AddComponent<eng::TweenRotation>();
    spin->from = 0;
    // A full turn ends at the angle it began with, so the loop restarts without a visible jump.
    spin->to = -360;
    spin->duration = 2.0f;
    spin->style = eng::TweenStyle::Loop;
    return t;
}

// The text stays opaque for the 1.4 s delay and then fades over 0.6 s, 2.0 s in all.
eng::GameObject* BannerTemplate() {
    eng::GameObject* t = eng::NewTemplate("WaveLabel");
    auto* label = t->AddComponent<eng::Label>("Wave", 96);
    label->bold = true;
    label->color = eng::Color::Hex(0xF2F5FF);
    auto* fade = t->AddComponent<eng::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.6f;
    fade->delay = 1.4f;
    return t;
}

// A screen anchor with the offset to apply from it; used for the boss points in AddEnemies.
struct SpawnPointPositionSpot {
    PositionInfo at;
    eng::Vector2 offset;
};

// The ship, the run screen and the scanner as the enemies reach them.
void LinkRun(EnemyHooks& l) {
    l.baseDamage = [] { return PlayerController::Instance ? PlayerController::Instance->baseDamage() : 0.0f; };
    l.playerDamage = [] { return PlayerController::Instance ? PlayerController::Instance->playerDamage() : 0.0f; };
    l.allowCollision = [] { return PlayerController::Instance && PlayerController::Instance->allowCollision; };
    l.frontLineUpCrashDmgPercent = [] {
        return PlayerController::Instance ? PlayerController::Instance->frontLineUpCrashDmgPercent : 0.0f;
    };
    l.takeCrashDamage = [](float d) {
        if (Unit* u = Unit::Instance.Get()) u->TakeCrashDamage(d);
    };
    l.vamparism = [](float p) {
        if (Unit* u = Unit::Instance.Get()) u->Vamparism(p);
    };
    l.warmonger = [] {
        if (PlayerController* p = PlayerController::Instance.Get()) p->Warmonger();
    };
    l.changeWave = [] {
        if (PlayerController* p = PlayerController::Instance.Get()) p->ChangeWaveCoroutine();
    };
    l.stopShipControls = [] {
        if (PlayerMovement* m = PlayerMovement::Instance.Get()) {
            m->moveSpeed = 0;
            if (TestJoy* joy = m->ActiveJoystick()) joy->PointerUp();
        }
        if (GameUIController* ui = GameUIController::Instance.Get()) ui->allowMoveControl = false;
    };
    l.allowMoveControl = [] {
        if (GameUIController* ui = GameUIController::Instance.Get()) ui->allowMoveControl = true;
    };
    l.flashScreen = [] {
        if (GameUIController* ui = GameUIController::Instance.Get()) ui->FlashScreen();
    };
    l.completeGame = [] { return GameUIController::Instance && GameUIController::Instance->completeGame; };
    l.levelComplete = [] {
        if (GameUIController* ui = GameUIController::Instance.Get()) ui->LevelComplete(RunResult::Complete);
    };
    l.stopScanner = [] {
        if (GameController* gc = GameController::Instance.Get())
            if (DotScanRun* scan = gc->dotScanRun.Get()) scan->Stop();
    };
    l.allowScanRun = [] {
        if (GameController* gc = GameController::Instance.Get())
            if (DotScanRun* scan = gc->dotScanRun.Get()) scan->allowRun = true;
    };
}

}  // namespace

void AddEnemies(GamePlayBuild& b) {
    eng::GameObject* pulse = nullptr;
    if (auto it = b.templates.find(kNodePickupTemplate); it != b.templates.end()) pulse = it->second;

    eng::GameObject* hub = eng::NewObject("EnemyController");
    auto* registry = hub->AddComponent<EnemyController>();
    auto* spawner = hub->AddComponent<EnemySpawner>();
    registry->enemySpawner = spawner;
    spawner->enemyController = registry;
    spawner->spawnOffset = 8.0f;
    spawner->campaign = CampaignLists();
    std::vector<eng::GameObject*> templates = BuildEnemyTemplates(pulse);
    // No unit reacts to touching another, so units skip each other's pairs.
    if (eng::Physics2D* physics = eng::Physics2D::Current()) {
        const int unitLayer = eng::LayerMask::NameToLayer("Enemy");
        if (unitLayer >= 0) physics->IgnoreLayerCollision(unitLayer, unitLayer);
    }
    // Every kind by name (group members included, so their guns find them).
    for (eng::GameObject* t : templates)
        if (t) b.templates[t->name] = t;
    ReplaceWithGroups(templates);
    for (eng::GameObject* t : templates) {
        spawner->botPrefabs.emplace_back(t);
        if (t) b.templates[t->name] = t;
    }
    eng::GameObject* points = eng::NewObject("SpawnPoints", hub);
    for (auto& group : BuildSpawnPoints(points)) {
        EnemySpawner::SpawnPointInfo info;
        for (eng::GameObject* p : group) info.spawnPoints.emplace_back(p);
        spawner->spawnPointList.push_back(std::move(info));
    }

    // The bosses' move points (set 1): across the upper half of the screen,
    // the top row low enough that a boss's body stays under the top bars.
    registry->movePointList.push_back({"Spawn", {}});
    Point bossPoints{"Boss", {}};
    const SpawnPointPositionSpot spots[] = {
        {PositionInfo::TopLeft, {5, -5.5f}},  {PositionInfo::CenterUp, {0, -5.5f}},  {PositionInfo::TopRight, {-5, -5.5f}},
        {PositionInfo::CenterLeft, {6, 2}}, {PositionInfo::CenterRight, {-6, 2}}, {PositionInfo::CenterUp, {0, -7}},
    };
    for (const auto& spot : spots) {
        eng::GameObject* p = eng::NewObject("BossPoint", hub);
        auto* anchor = p->AddComponent<SpawnPointPosition>();
        anchor->positionInfo = spot.at;
        anchor->bonusPosition = spot.offset;
        bossPoints.movePoint.emplace_back(p);
    }
    registry->movePointList.push_back(std::move(bossPoints));

    // The banner sits at the top middle of the run screen.
    eng::GameObject* bannerAt = eng::NewObject("WaveController", b.ui);
    bannerAt->transform().localPosition = {0, 300, 0};
    auto* banner = bannerAt->AddComponent<WaveController>();
    banner->waveLabelPrefab = BannerTemplate();
    spawner->waveController = banner;

    eng::GameObject* fadeGo = eng::NewObject("WaveFade", b.ui);
    auto* fade = fadeGo->AddComponent<eng::UiSprite>("white", eng::Vector2{1920, 1080});
    fade->FillScreen();
    fade->color = eng::Color(0, 0, 0, 0);
    fade->depth = 1000;
    fadeGo->SetActive(false);
    auto* loadWave = hub->AddComponent<LoadWave>();
    loadWave->loadWavePrefab = PortalTemplate();
    loadWave->bgSprite = fade;

    // Until the gift and package panels and the experience bar are in the
    // scene, their outcomes come at once.
    EnemyHooks& links = EnemyHooks::Get();
    links.specialGift = [] { standins::TakeSpecialGift(); };
    links.packageWaveStarted = [] { standins::TakePackage(); };
    hub->AddComponent<WaveAdvanceStandIn>();
    hub->AddComponent<RunStats>();
    LinkRun(links);
    AddBossBar(b);
}

}  // namespace scenes
