// Emitters aimed at the ship in a run: a volley heads where the ship was at
// the emitter's last update, whenever in the frame the volley is laid out.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/shots/EnemyNwayShot.h"
#include "enemies/shots/EnemyRandomShot.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "shots/BotBullet.h"
#include "tests/support/EnemyFixture.h"

namespace {

std::vector<float> Headings() {
    std::vector<float> out;
    for (const BotBullet* b : eng::FindObjectsOfType<BotBullet>()) out.push_back(b->baseAngle);
    return out;
}

TEST(AimedVolley, HeadsWhereTheShipWasAtTheLastUpdate) {
    enemytest::RunScene run;
    run.Build(false);
    eng::GameObject* round = eng::NewTemplate("round");
    round->AddComponent<eng::CircleCollider2D>(0.1f)->isTrigger = true;
    auto* r = round->AddComponent<BotBullet>();
    r->speed = 0;
    r->timeLife = 100;
    eng::GameObject* gun = eng::NewObject("Gun");
    auto* fan = gun->AddComponent<EnemyNwayShot>();
    auto* scatter = gun->AddComponent<EnemyRandomShot>();
    for (BotBaseShot* s : std::vector<BotBaseShot*>{fan, scatter}) {
        s->bulletPrefab = round;
        s->bulletAmount = 1;
    }
    scatter->randomRangeSize = 0;  // exactly the centre
    run.ship->transform().localPosition = {10, 0};  // to the right: heading -90
    run.hw.Step();
    run.ship->transform().localPosition = {0, 10};  // straight up, after the update
    fan->Shot();
    scatter->Shot();
    ASSERT_EQ(Headings().size(), 2u);
    for (float h : Headings()) EXPECT_NEAR(h, -90, 1e-3f) << "the aim of the last update";
    run.hw.Step();
    fan->Shot();
    scatter->Shot();
    std::vector<float> all = Headings();
    ASSERT_EQ(all.size(), 4u);
    int up = 0;
    for (float h : all) up += std::abs(h) < 1e-3f;
    EXPECT_EQ(up, 2) << "the next update's aim";
}

}  // namespace
