#pragma once
// A small run scene for the enemy tests: the run camera, a GameController that
// is not paused, a ship stand-in tagged "Player", and either the enemies'
// section of the run scene or a bare registry with templates of our own.
#include <string>
#include <vector>

#include "combat/GameController.h"
#include "enemies/Bot.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyHooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"

namespace enemytest {

// The base unit behaviour at speed 0: it stands where it is put.
class Standing : public BotKind<Standing, Enemy> {
public:
    static constexpr const char* kKind = "Standing";
};

// A standing unit's template: tagged "Enemy", a trigger circle and a body;
// its unit for the test to set further.
inline Standing* StandingTemplate(float hp = 1000.0f) {
    eng::GameObject* t = eng::NewTemplate("Enemy");
    t->tag = "Enemy";
    t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
    t->AddComponent<eng::Rigidbody2D>();
    auto* b = t->AddComponent<Standing>();
    b->maxHp = hp;
    b->basicMoveSpeed = b->moveSpeed = 0.0f;
    return b;
}

struct RunScene {
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    GameController* game = nullptr;
    EnemyController* registry = nullptr;
    EnemySpawner* spawner = nullptr;
    eng::GameObject* ship = nullptr;
    scenes::GamePlayBuild build;

    ~RunScene() {
        EnemyHooks::Reset();
        test::ResetRunInstances();
    }

    // withSection: the run scene's enemy section (spawner running); otherwise
    // a bare registry and a spawner in test mode.
    void Build(bool withSection, int chapter = 0, int wave = 1) {
        GameData::TutorialPlay = 0;
        GameData::NewGame = 0;
        GameData::Chapter = chapter;
        GameData::GameWave = wave;
        const auto bareRegistry = [&](scenes::GamePlayBuild&) {
            EnemyHooks::Reset();
            eng::GameObject* reg = eng::NewObject("EnemyController");
            registry = reg->AddComponent<EnemyController>();
            spawner = reg->AddComponent<EnemySpawner>();
            spawner->testMode = true;
            registry->enemySpawner = spawner;
            spawner->enemyController = registry;
        };
        build = test::BuildRunScene(
            hw, {.standIns = test::RunStandIns{},
                 .sections = withSection ? test::RunSections{scenes::AddEnemies} : test::RunSections{},
                 .more = withSection ? test::RunMore{} : test::RunMore{bareRegistry}});
        game = build.game;
        ship = build.ship;
        game->isPausing = false;
        game->player = ship;
        if (withSection) {
            registry = eng::FindObjectOfType<EnemyController>();
            spawner = eng::FindObjectOfType<EnemySpawner>();
        }
    }

    std::vector<Bot*> Live() const {
        std::vector<Bot*> out;
        for (auto& h : registry->listEnemies)
            if (Bot* b = h.Get()) out.push_back(b);
        return out;
    }
};

}  // namespace enemytest
