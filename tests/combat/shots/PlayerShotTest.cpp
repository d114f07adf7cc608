/*
 * Fires the player's shot patterns through the weapon's slots and checks which bullets leave, at
 * what headings and when. A test tunes a shot, puts it in a slot with SetShot and fires that slot;
 * the bullets then appear under the shared projectile parent, where Flying reads their kind and
 * heading. The laser is the exception, as its bullet stays under its own shot object. The last
 * test needs no world and checks the weapon's tuning table against the same rules that SetShot
 * refuses by.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "combat/GameController.h"
#include "combat/bullets/PlayerBullet.h"
#include "combat/ship/PlayerController.h"
#include "combat/shots/NwayPlayerShot.h"
#include "combat/shots/PlayerBulletController.h"
#include "combat/shots/RandomPlayerShot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/pool/ObjectPool.h"
#include "scenes/gameplay/BulletTable.h"
#include "shots/RylBulletManager.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
// Set on a bullet template and read back from the bullets in flight, so a test can tell which
// template a bullet was made from.
struct Marked : Behaviour<Marked> {
    int kind = 0;
};

struct ShotTest : ::testing::Test {
    test::HeadlessWorld hw;
    GameController* gc = nullptr;
    GameObject* ship = nullptr;
    GameObject* projectiles = nullptr;
    PlayerBulletController* holder = nullptr;
    RylBulletManager* registry = nullptr;
    // Index order is simple, split, explore, auto-find, as Nway hands them out and as the letters
    // of "SPEA" spell them.
    GameObject* kinds[4] = {};
    GameObject* muzzle = nullptr;

    void SetUp() override {
        hw.BuildScene("s", [&] {
            for (int k = 0; k < 4; ++k) {
                kinds[k] = NewTemplate("kind" + std::to_string(k));
                kinds[k]->AddComponent<Marked>()->kind = k;
                auto* b = kinds[k]->AddComponent<PlayerBullet>();
                // Bullets stand still and live 10 s, far longer than a test steps, so none is lost
                // before it is counted.
                b->speed = 0;
                b->timeLife = 10;
            }
            muzzle = NewTemplate("muzzle");
            muzzle->AddComponent<EffectLifetime>();
            projectiles = NewObject("Projectiles");
            gc = NewObject("GameController")->AddComponent<GameController>();
            gc->projectileParent = projectiles;
            ship = NewObject("Player");
            ship->tag = "Player";
            gc->player = ship;
            ship->AddComponent<PlayerController>()->SetBaseDamage(100);
            GameObject* weapon = NewObject("Weapon", ship);
            holder = weapon->AddComponent<PlayerBulletController>();
            holder->effectParent = weapon;
            // Three effects per line fired: a volley of two lines makes six.
            holder->impactGunPrefab = {muzzle, muzzle, muzzle};
            registry = NewObject("RylBulletManager")->AddComponent<RylBulletManager>();
        });
        hw.Step();
        // Cleared after the first step, so that nothing done while the components start can set it
        // again.
        gc->isPausing = false;
    }

    // Builds a shot under the weapon with a different template for each bullet kind. It is in no
    // slot yet; the caller passes it to SetShot.
    NwayPlayerShot* Nway(int amount, int wayNum, shots::WayInfo way, float between) {
        GameObject* g = NewObject("shot", holder->gameObject());
        auto* n = g->AddComponent<NwayPlayerShot>();
        n->bulletAmount = amount;
        n->wayNum = wayNum;
        n->wayInfo = way;
        n->betweenAngle = between;
        n->simpleBullet = kinds[0];
        n->splitBullet = kinds[1];
        n->exploreBullet = kinds[2];
        n->autoFindEnemyBullet = kinds[3];
        g->SetActive(false);  // counts its muzzle effects when enabled, as a built scene does
        g->SetActive(true);
        return n;
    }
    struct Out {
        int kind;
        float heading;
    };
    // Lists bullets in child order, which for a fresh volley is the order they were fired in.
    // Bullets no longer in flight are passed over, and headings are rounded to whole degrees so
    // that they can be compared exactly.
    std::vector<Out> Flying() {
        std::vector<Out> out;
        for (GameObject* c : projectiles->transform().children())
            if (auto* b = c->GetComponent<PlayerBullet>(); b && b->inFlight())
                out.push_back({c->GetComponent<Marked>()->kind, std::round(c->transform().rotation())});
        return out;
    }
};
}  // namespace

TEST_F(ShotTest, AFullColumnFiresTwoLinesOfFourWithItsKindsAndTwoMuzzleEffects) {
    ship->transform().SetRotation(90);
    // Eight bullets in lines of four make two lines. At 10 degrees apart around heading 90, a line
    // leaves as 85, 95, 75, 105: the inner pair first, then the outer one.
    auto* n = Nway(8, 4, shots::WayInfo::B1111, 10);
    ASSERT_TRUE(holder->SetShot(14, n));
    hw.Step();  // the shot's heading follows the ship
    holder->Fire(14);
    EXPECT_EQ(holder->shotId, 14);
    auto first = Flying();
    ASSERT_EQ(first.size(), 4u);  // the first line leaves in one frame
    EXPECT_EQ(n->turnCount, 2);
    hw.StepSeconds(0.25);
    auto all = Flying();
    ASSERT_EQ(all.size(), 8u);
    std::string kinds;
    // The kind is used as an index into the literal, so 2 gives E and 3 gives A.
    for (auto& o : all) kinds += "SPEA"[o.kind];
    EXPECT_EQ(kinds, "EEEEAAEE");
    std::vector<float> h;
    for (auto& o : all) h.push_back(o.heading);
    EXPECT_EQ(h, (std::vector<float>{85, 95, 75, 105, 85, 95, 75, 105}));
    EXPECT_EQ(registry->LivePlayerCount(), 8);
    EXPECT_EQ(Pool::Of(muzzle)->size(), 6u);  // three effects, twice
}

TEST_F(ShotTest, VolleysOfOneTwoAndThreeAndTheLaserSlot) {
    struct Case {
        int amount, wayNum;
        // An odd line has a bullet on the heading itself and an even one straddles it: two bullets
        // at 10 degrees go to -5 and 5, three to -10, 0 and 10.
        std::vector<float> want;
    } cases[] = {{1, 1, {0}}, {2, 2, {-5, 5}}, {3, 3, {0, 10, -10}}};
    for (Case& c : cases) {
        // The bullets of the case before would otherwise still be in flight and be counted again.
        registry->RemoveAllBullet();
        auto* n = Nway(c.amount, c.wayNum, shots::WayInfo::B0101, 10);
        ASSERT_TRUE(holder->SetShot(8, n));
        hw.Step();
        holder->Fire(8);
        std::vector<float> h;
        for (auto& o : Flying()) h.push_back(o.heading);
        // Both lists are sorted because the firing order does not matter here.
        std::sort(h.begin(), h.end());
        std::sort(c.want.begin(), c.want.end());
        EXPECT_EQ(h, c.want) << c.amount;
    }
    registry->RemoveAllBullet();
    auto* laser = Nway(1, 1, shots::WayInfo::B1000, 0);
    laser->laserShot = true;
    ASSERT_TRUE(holder->SetShot(PlayerBulletController::kLaserSlot, laser));
    holder->Fire(PlayerBulletController::kLaserSlot);
    // The bullet hangs under the shot object, not under the projectile parent, which is why Flying
    // finds none.
    ASSERT_EQ(laser->gameObject()->transform().childCount(), 1);  // moves with the ship
    EXPECT_TRUE(Flying().empty());
}

TEST_F(ShotTest, AnEvenRandomSpreadPutsTwoBulletsInEachQuarter) {
    GameObject* g = NewObject("random", holder->gameObject());
    auto* r = g->AddComponent<RandomPlayerShot>();
    r->bulletAmount = 8;
    r->bulletPrefab = kinds[0];
    r->randomRangeSize = 360;
    // With no delay between bullets, the eight are out as soon as Fire returns.
    r->randomDelayMin = r->randomDelayMax = 0;
    ASSERT_TRUE(holder->SetShot(3, r));
    hw.Step();
    holder->Fire(3);
    auto all = Flying();
    ASSERT_EQ(all.size(), 8u);
    int quarter[4] = {};
    for (auto& o : all) {
        float rel = o.heading + 180;  // the spread runs from -180 to 180 around heading 0
        // Heading -135 gives 45 and quarter 0. Heading 180 gives 360 / 90 = 4, which the clamp
        // brings back to the last quarter.
        quarter[std::clamp(static_cast<int>(rel / 90), 0, 3)]++;
    }
    for (int q : quarter) EXPECT_EQ(q, 2);
}

TEST_F(ShotTest, SlotsRefuseTuningsThatWouldDivideByZero) {
    std::ostringstream log;
    int sink = Log::AddSink([&](LogLevel, const std::string& line) { log << line << "\n"; });
    auto* noLines = Nway(8, 0, shots::WayInfo::B1000, 10);
    EXPECT_FALSE(holder->SetShot(0, noLines));
    EXPECT_EQ(holder->ShotAt(0), nullptr);
    GameObject* g = NewObject("random", holder->gameObject());
    auto* r = g->AddComponent<RandomPlayerShot>();
    r->bulletAmount = 3;  // fewer than four sectors
    r->bulletPrefab = kinds[0];
    EXPECT_FALSE(holder->SetShot(3, r));
    // The tuning is valid here; the refusal is for the slot number, one past the last slot, 15.
    EXPECT_FALSE(holder->SetShot(16, Nway(1, 1, shots::WayInfo::B1000, 0)));
    // The sink writes to the local stream by reference, so it has to go before that stream does.
    Log::RemoveSink(sink);
    EXPECT_NE(log.str().find("slot 0 refused"), std::string::npos);
    EXPECT_NE(log.str().find("wayNum 0 must be at least 1"), std::string::npos);
    EXPECT_NE(log.str().find("at least 4"), std::string::npos);
    holder->Fire(0);  // an empty slot fires nothing
    noLines->Shot();  // nor does the refused shot itself
    r->Shot();
    hw.Step();
    EXPECT_TRUE(Flying().empty());
}

TEST(BulletTable, EverySlotOfTheWeaponIsAValidTuning) {
    int slots = 0, mines = 0;
    for (const scenes::SlotTuning& s : scenes::ShotSlots()) {
        // Random and n-way shots have different limits, so the row's own flag picks the check.
        std::string why = s.random ? shots::CheckRandom(s.amount, s.evenly) : shots::CheckNway(s.amount, s.wayNum);
        EXPECT_EQ(why, "") << "slot " << s.slot;
        if (s.slot >= 0) {
            // Compares first and counts after, so the slots have to stand in the table as 0, 1, 2
            // and so on without a gap or a repeat.
            EXPECT_EQ(s.slot, slots++);
            if (s.slot < 15) {
                // For the first fifteen slots the way's enum value is the slot number itself; the
                // sixteenth is left out of this rule.
                EXPECT_EQ(static_cast<int>(s.way), s.slot);
            }
        } else {
            // A negative slot number marks a row that belongs to no weapon slot.
            ++mines;
        }
    }
    EXPECT_EQ(slots, 16);
    EXPECT_EQ(mines, 1);
}
