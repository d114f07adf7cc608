/*
 * Builds a run scene with a ship at the origin and gives tests the means to make enemy bullet
 * templates, fire them and count what is left. SetUp sets the global GameData, builds the scene,
 * steps it and only then picks up the unit and lifts the pause. A test then calls Template once
 * per kind of bullet and Fire per shot, stepping the world in between. Globals outlast the world,
 * so TearDown puts back the run instances and the chapter and wave.
 */
#pragma once
// A small run for enemy bullets: the run controller, a ship with its real
// life component, the bullet registry and a relativity field off to the side.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/GameController.h"
#include "combat/controls/PlayerMovement.h"
#include "combat/life/Unit.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRoot.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "shots/BotBullet.h"
#include "shots/RylBulletManager.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PhysicsInputHelpers.h"
#include "tests/support/RunInstances.h"
#include "tests/support/RunScene.h"
#include "tests/support/UiHelpers.h"

struct BotBulletTest : ::testing::Test {
    using GameObject = eng::GameObject;
    using Vector3 = eng::Vector3;
    using Collider2D = eng::Collider2D;
    // Must stay ahead of physics and ui: members are constructed in declaration order, and both
    // take this world by reference.
    test::HeadlessWorld hw;
    test::WithPhysics physics{hw};
    test::UiHarness ui{hw};
    GameController* gc = nullptr;
    RylBulletManager* registry = nullptr;
    GameObject* projectiles = nullptr;
    GameObject* ship = nullptr;
    GameObject* field = nullptr;
    ::Unit* unit = nullptr;

    void SetUp() override {
        // Set before the scene is built, so that components see these values from their first call
        // on.
        GameData::TutorialPlay = 0;
        GameData::NewGame = 1;
        GameData::GameWave = 1;
        GameData::Chapter = 0;
        const auto registryAndField = [&](scenes::GamePlayBuild&) {
            registry = eng::NewObject("RylBulletManager")->AddComponent<RylBulletManager>();
            field = eng::NewObject("Field");
            field->tag = "SkillRelativityField";
            // With a radius of 1 at (50, 50) the field is far from the ship at the origin; a
            // bullet meets it only if a test brings them together.
            field->transform().localPosition = {50, 50};
            field->AddComponent<eng::CircleCollider2D>(1.0f)->isTrigger = true;
        };
        const scenes::GamePlayBuild b = test::BuildRunScene(
            hw, {.standIns = test::RunStandIns{.cameraSize = 0, .shipAt = {0, 0}, .projectiles = true},
                 .sections = {scenes::AddShipLife},
                 .more = registryAndField});
        gc = b.game;
        projectiles = b.projectiles;
        ship = b.ship;
        hw.Step(2);
        // Read after the two steps, since it is the scene's own life component that has to have
        // filled Instance.
        unit = ::Unit::Instance.Get();
        gc->isPausing = false;
    }
    void TearDown() override {
        test::ResetRunInstances();
        GameData::Chapter = 0;
        GameData::GameWave = 1;
    }

    // Each call makes a separate template. The defaults give a bullet of speed 0, which suits
    // tests that place it directly on a target.
    template <class T = BotBullet>
    GameObject* Template(float speed = 0, float life = 5, float damage = 10) {
        GameObject* t = eng::NewTemplate("bot");
        t->tag = "EnemyProjectile";
        t->AddComponent<eng::SpriteRenderer>("bullet_enemy_pink");
        t->AddComponent<eng::CircleCollider2D>(0.1f)->isTrigger = true;
        auto* b = t->template AddComponent<T>();
        b->speed = speed;
        b->timeLife = life;
        b->basicDamage = damage;
        return t;
    }
    // T must be the component type the template was made with. GetAngle comes last, on a bullet
    // already placed and registered, and gets the same heading as the spawn plus the turn.
    template <class T = BotBullet>
    T* Fire(GameObject* tmpl, Vector3 at, float heading = 0, float turn = 0) {
        T* b = RylBullet::Spawn<T>(tmpl, at, heading, projectiles);
        registry->AddBullet(b);
        b->GetAngle(heading, turn);
        return b;
    }
    Collider2D* ShipCollider() { return ship->GetComponent<Collider2D>(); }
    // Objects still in play under the projectile parent.
    int LiveObjects() {
        // Counts scene objects and not registry slots, so bullets nobody registered are included.
        // Children that are destroyed but still listed, or switched off, are left out.
        int n = 0;
        for (GameObject* c : projectiles->transform().children())
            if (!c->destroyed() && c->activeSelf()) ++n;
        return n;
    }
};

