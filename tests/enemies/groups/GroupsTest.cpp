#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "enemies/TutorialEnemies.h"
#include "enemies/groups/Enemy006Parent.h"
#include "enemies/groups/Enemy021Parent.h"
#include "enemies/groups/Enemy024Parent.h"
#include "enemies/groups/GroupMotion.h"
#include "enemies/groups/RotateWave.h"
#include "enemies/groups/SinWave.h"
#include "enemies/groups/Transfigure.h"
#include "enemies/kinds/EnemyKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Tween.h"
#include "foundation/core/HalfScreenSize.h"
#include "tests/support/EnemyFixture.h"

using enemytest::RunScene;
using groups::Corner;

namespace {

constexpr float kW = 10.0f * 16.0f / 9.0f, kH = 10.0f;  // the fixture camera's half screen

// The run screen's half size, for the random screen points.
struct FakeRunScreen : eng::Behaviour<FakeRunScreen>, HalfScreenSize {
    float GetHalfScreenWidth() const override { return kW; }
    float GetHalfScreenHeight() const override { return kH; }
};

// A sine member that moves straight along its heading at its speed.
class FakeSin : public BotKind<FakeSin, Enemy>, public SinMover {
public:
    static constexpr const char* kKind = "FakeSin";
    bool first = false;
    int steps = 0;
    void SetSinMove(float speed, float angle, bool, float, float) override {
        moveSpeed = speed;
        transform().SetRotation(angle);
    }
    void UpdateSinMove() override {
        ++steps;
        transform().localPosition += eng::Vector3(transform().up() * (moveSpeed * eng::Time::deltaTime()));
    }
    void SetFirst(bool f) override { first = f; }
};

template <class K = Enemy000>
eng::GameObject* Member(const std::string& name = "Member") {
    eng::GameObject* t = eng::NewTemplate(name);
    t->tag = "Enemy";
    t->AddComponent<eng::CircleCollider2D>(0.5f)->isTrigger = true;
    Bot* b = t->AddComponent<K>();
    b->maxHp = 100;
    return t;
}

eng::TweenPosition* Legs(eng::GameObject* t, float seconds) {
    auto* legs = t->AddComponent<eng::TweenPosition>();
    legs->duration = seconds;
    legs->worldSpace = true;
    legs->SetEnabled(false);
    return legs;
}

eng::TweenRotation* Spin(eng::GameObject* t) {
    auto* spin = t->AddComponent<eng::TweenRotation>();
    spin->to = -360;
    spin->duration = 5;
    spin->style = eng::TweenStyle::Loop;
    spin->SetEnabled(false);
    return spin;
}

struct GroupScene : RunScene {
    GroupScene() {
        Build(false, 1, 12);
        eng::NewObject("RunScreen")->AddComponent<FakeRunScreen>();
    }
    template <class G>
    G* Spawn(eng::GameObject* tmpl, eng::Vector3 at = {}) {
        eng::GameObject* go = registry->GetEnemy(tmpl, at, 0);
        return go ? go->GetComponent<G>() : nullptr;
    }
    void KillAll() {
        for (Bot* b : Live()) b->TakeDamageOnly({1e9f});
    }
};

void ExpectNear(eng::Vector3 got, eng::Vector2 want, float tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

}  // namespace

TEST(GroupMotion, CornerTourOrderAndLegTimes) {
    struct Row {
        Corner from, next;
        float seconds;
    };
    const Row rows[] = {{Corner::TopLeft, Corner::BottomLeft, 3},
                        {Corner::BottomLeft, Corner::BottomRight, 5},
                        {Corner::BottomRight, Corner::TopRight, 3},
                        {Corner::TopRight, Corner::TopLeft, 5}};
    for (const Row& r : rows) {
        EXPECT_EQ(groups::NextCorner(r.from), r.next);
        EXPECT_FLOAT_EQ(groups::LegSeconds(r.from), r.seconds);
    }
    const groups::Corners c = groups::ScreenCorners(20, 10, 3);
    EXPECT_EQ(groups::CornerAt(c, {-17, 7, 0}), Corner::TopLeft);
    EXPECT_EQ(groups::CornerAt(c, {17, -7, 0}), Corner::BottomRight);
    EXPECT_FALSE(groups::CornerAt(c, {17, -6.9f, 0}).has_value());
    // No flag: the nearest corner; flags: the last set one.
    const std::array<eng::Vector3, 4> byFlag = {c[0], c[1], c[2], c[3]};
    EXPECT_EQ(groups::FirstCorner({false, false, false, false}, byFlag, {30, -25, 0}), c[3]);
    EXPECT_EQ(groups::FirstCorner({true, false, true, false}, byFlag, {30, -25, 0}), c[2]);
}

TEST(GroupMotion, LayoutNeverRepeatsAndReachesBothOthers) {
    eng::Random::InitState(3);
    int last = 0;
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 300; ++i) {
        const int next = groups::DrawLayout(last);
        ASSERT_GE(next, 0);
        ASSERT_LE(next, 2);
        ASSERT_NE(next, last);
        seen.insert({last, next});
        last = next;
    }
    EXPECT_EQ(seen.size(), 6u);  // every change between two different layouts happens
}

// The corner ring sampled against its legs: first leg 3 s to its corner,
// then after each timeToMove wait the next corner (3 s down the side, 5 s
// across); the spin turns a full circle every 5 s; the pause flag does not
// hold it.
TEST(Enemy006Parent, ToursTheCornersOnItsLegs) {
    GroupScene run;
    eng::GameObject* t = eng::NewTemplate("Ring");
    auto* g = t->AddComponent<Enemy006Parent>();
    g->enemyPrefab = Member();
    g->enemyNum = 3;
    g->rotatePointList = {{{0, 2, 0}, 0}, {{-1.7f, -1, 0}, -120}, {{1.7f, -1, 0}, -240}};
    g->timeToMove = 6;
    g->tweenRotation = Spin(t);
    g->tweenPosition = Legs(t, 3);
    Enemy006Parent* ring = run.Spawn<Enemy006Parent>(t);
    ring->first = true;
    ring->timeToShot = 2;
    ring->timeToNextTurn = 8;
    run.game->isPausing = true;
    run.hw.Step(1);  // starts
    ASSERT_EQ(run.registry->LiveCount(), 3);
    const float x = kW - 3, y = kH - 3;
    struct Sample {
        double t;
        eng::Vector2 at;
    };
    const Sample samples[] = {
        {1.5, {-x / 2, y / 2}},  // halfway to the top left
        {3.0, {-x, y}},          // there
        {7.5, {-x, 0}},          // halfway down the left side
        {9.0, {-x, -y}},         // bottom left
        {14.5, {0, -y}},         // halfway across the bottom
        {17.0, {x, -y}},         // bottom right
    };
    double now = 0;
    for (const Sample& s : samples) {
        run.hw.StepSeconds(s.t - now);
        now = s.t;
        ExpectNear(ring->transform().position(), s.at, 0.2f, "t=" + std::to_string(s.t));
    }
    for (const Bot* m : run.Live()) {
        EXPECT_FLOAT_EQ(m->timeToShot, 2);
        EXPECT_FLOAT_EQ(m->timeToNextTurn, 8);
        EXPECT_TRUE(m->transform().IsChildOf(ring->gameObject()));
    }
    // 17 s of spin at one turn per 5 s: 2 s into the fourth turn.
    EXPECT_NEAR(ring->transform().rotation(), -360.0f * 2.0f / 5.0f, 2.0f);
}

// Every member leaves through the registry; the ring goes with its last one,
// whether that one died or went without a death, and the wave still ends.
// The ring waits in its pool for the next one.
TEST(Enemy006Parent, GoesWithItsLastMemberAndTheWaveEnds) {
    GroupScene run;
    eng::GameObject* t = eng::NewTemplate("Ring");
    auto* g = t->AddComponent<Enemy006Parent>();
    g->enemyPrefab = Member();
    g->enemyNum = 3;
    g->rotatePointList = {{}, {}, {}};
    eng::LogCapture log;
    Enemy006Parent* ring = run.Spawn<Enemy006Parent>(t);
    eng::Handle<Enemy006Parent> alive(ring);
    eng::Handle<eng::GameObject> ringObject(ring->gameObject());
    run.spawner->deploymentCost = 0;
    run.hw.Step(2);
    std::vector<Bot*> members = run.Live();
    ASSERT_EQ(members.size(), 3u);
    members[0]->TakeDamageOnly({1e9f});
    ring->CheckEmpty();  // as the dying member reports
    run.hw.Step(2);
    EXPECT_EQ(ring->listCount, 2);
    eng::Destroy(members[1]->gameObject());  // gone without a death
    run.hw.Step(2);
    ASSERT_TRUE(alive);
    EXPECT_EQ(ring->listCount, 1);
    EXPECT_FALSE(run.registry->endWave);
    members[2]->TakeDamageOnly({1e9f});
    run.hw.Step(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(run.registry->LiveCount(), 0);
    EXPECT_TRUE(run.registry->endWave);
    EXPECT_EQ(log.Count("wave: 12 end"), 1);
    ASSERT_TRUE(ringObject);
    EXPECT_FALSE(ringObject->activeSelf());
    Enemy006Parent* next = run.Spawn<Enemy006Parent>(t);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject(), ringObject.Get());
    EXPECT_EQ(next->transform().childCount(), 0);
}

// A group told it is empty while a member is still under it ends as a
// destruction, and the member with it.
TEST(Enemy006Parent, EndingWithAMemberStillUnderItIsADestruction) {
    GroupScene run;
    eng::GameObject* t = eng::NewTemplate("Ring");
    auto* g = t->AddComponent<Enemy006Parent>();
    g->enemyPrefab = Member();
    g->enemyNum = 1;
    g->rotatePointList = {{}};
    Enemy006Parent* ring = run.Spawn<Enemy006Parent>(t);
    eng::Handle<eng::GameObject> ringObject(ring->gameObject());
    run.spawner->deploymentCost = 0;
    run.hw.Step(2);
    ASSERT_EQ(run.Live().size(), 1u);
    eng::Handle<eng::GameObject> member(run.Live()[0]->gameObject());
    ring->CheckEmpty();
    run.hw.Step();
    EXPECT_FALSE(ringObject);
    EXPECT_FALSE(member);
}

// Formation 18 through the spawner: up to four rings, each with its own
// timings and corner; boss summon 1 brings one ring for the top left.
TEST(Enemy006Parent, FormationAndSummonSetEachRingUp) {
    RunScene run;
    run.Build(true, 1, 31);
    run.spawner->testMode = true;
    eng::NewObject("RunScreen")->AddComponent<FakeRunScreen>();
    run.spawner->SpawnChildForBoss(1);
    std::vector<Enemy006Parent*> rings = eng::FindObjectsOfType<Enemy006Parent>();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_TRUE(rings[0]->first);
    EXPECT_FLOAT_EQ(rings[0]->timeToShot, 2);
    EXPECT_FLOAT_EQ(rings[0]->timeToNextTurn, 8);
    for (int tries = 0; tries < 50 && eng::FindObjectsOfType<Enemy006Parent>().size() < 5; ++tries) {
        for (Enemy006Parent* r : eng::FindObjectsOfType<Enemy006Parent>())
            if (r != rings[0]) eng::Destroy(r->gameObject());
        run.hw.Step(1);
        run.spawner->SpawnNew(18);
    }
    rings = eng::FindObjectsOfType<Enemy006Parent>();
    ASSERT_EQ(rings.size(), 5u);
    const bool Enemy006Parent::*flags[] = {&Enemy006Parent::first, &Enemy006Parent::second, &Enemy006Parent::third,
                                           &Enemy006Parent::fourth};
    for (int k = 0; k < 4; ++k) {
        const Enemy006Parent* r = rings[static_cast<size_t>(k + 1)];
        EXPECT_TRUE(r->*flags[k]) << k;
        EXPECT_FLOAT_EQ(r->timeToShot, 2.0f + 2.0f * k);
        EXPECT_FLOAT_EQ(r->timeToNextTurn, 8.0f - 2.0f * k);
    }
    run.hw.Step(2);
    EXPECT_EQ(run.registry->LiveCount(), 15);  // five rings of three
    // Each of the four rings reaches its own corner: top left, bottom right, top right, bottom left.
    run.hw.StepSeconds(3.1);
    const float x = kW - 3, y = kH - 3;
    const eng::Vector2 corners[] = {{-x, y}, {x, -y}, {x, y}, {-x, -y}};
    for (int k = 0; k < 4; ++k)
        ExpectNear(rings[static_cast<size_t>(k + 1)]->transform().position(), corners[k], 0.01f,
                   "ring " + std::to_string(k));
}

// The wandering ring heads for its point at its speed, rests 1 s there, and
// stands still while the run is paused; it goes with its last member.
TEST(RotateWave, WandersRestsAndHoldsWhilePaused) {
    GroupScene run;
    eng::GameObject* t = eng::NewTemplate("Wave");
    auto* g = t->AddComponent<RotateWave>();
    g->enemyPrefab = Member();
    g->enemyNum = 4;
    g->angle = 90;
    for (int i = 0; i < 4; ++i) g->listRotatePoint.push_back({{0, 2, 0}, -90.0f * i});
    g->speed = 4;
    g->tweenRotation = Spin(t);
    RotateWave* wave = run.Spawn<RotateWave>(t);
    eng::Handle<RotateWave> alive(wave);
    wave->endPos = {8, 0};
    run.hw.Step(1);
    ASSERT_EQ(run.registry->LiveCount(), 4);
    run.hw.StepSeconds(1.0);
    ExpectNear(wave->transform().position(), {4, 0}, 0.15f, "after 1 s");
    run.game->isPausing = true;
    run.hw.StepSeconds(1.0);
    ExpectNear(wave->transform().position(), {4, 0}, 0.15f, "paused");
    run.game->isPausing = false;
    run.hw.StepSeconds(0.9);  // within 1 unit of the point: a new one, and a rest
    EXPECT_FALSE(wave->allowChangeDir);
    const eng::Vector3 rest = wave->transform().position();
    run.hw.StepSeconds(0.8);
    ExpectNear(wave->transform().position(), eng::Vector2(rest), 1e-4f, "resting");
    run.hw.StepSeconds(0.5);
    EXPECT_TRUE(wave->allowChangeDir);
    run.KillAll();
    run.hw.Step(2);
    EXPECT_FALSE(alive);
}

// The carrier wanders whatever the pause flag says; the regrouping blocks
// keep touring; all of them go once their members are gone.
TEST(Groups, CarrierAndBlocksIgnoreThePauseAndGoWhenEmpty) {
    GroupScene run;
    eng::GameObject* ct = eng::NewTemplate("Carrier");
    auto* c = ct->AddComponent<Enemy024Parent>();
    c->enemyPrefab = Member();
    c->enemyNum = 2;
    c->spawnPoints = {{{-1.5f, 0, 0}, 0}, {{1.5f, 0, 0}, 0}};
    c->speed = 2;
    c->tweenRotation = Spin(ct);
    eng::GameObject* bt = eng::NewTemplate("Block");
    auto* b = bt->AddComponent<Enemy021Parent>();
    b->enemyPrefab = Member();
    b->enemyNum = 3;
    b->tweenPosition = Legs(bt, 3);
    const std::vector<eng::Vector3> layout = {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}};
    b->geoList = {{layout}, {layout}, {layout}};
    eng::GameObject* st = eng::NewTemplate("Shapes");
    auto* s = st->AddComponent<Transfigure>();
    s->enemyPrefab = Member();
    s->enemyNum = 3;
    s->tweenPosition = Legs(st, 3);
    s->listGeometry = {{"a", layout}, {"b", layout}, {"c", layout}};

    Enemy024Parent* carrier = run.Spawn<Enemy024Parent>(ct);
    Enemy021Parent* block = run.Spawn<Enemy021Parent>(bt, {30, 20, 0});
    Enemy021Parent* other = run.Spawn<Enemy021Parent>(bt, {-30, -20, 0});
    Transfigure* shapes = run.Spawn<Transfigure>(st, {-30, 20, 0});
    block->second = true;  // top right
    run.game->isPausing = true;
    run.hw.Step(1);
    carrier->endPos = {6, 0};
    ASSERT_EQ(run.registry->LiveCount(), 11);
    run.hw.StepSeconds(1.0);
    ExpectNear(carrier->transform().position(), {2, 0}, 0.1f, "carrier while paused");
    // A carried member is hit where it is drawn.
    for (const auto& m : carrier->members()) {
        const eng::Vector2 at = m->transform().position();
        bool found = false;
        for (eng::Collider2D* col : eng::Physics2D::OverlapCircleAll(at, 0.05f, ~0u))
            found = found || col->gameObject() == m->gameObject();
        EXPECT_TRUE(found) << at.x << "," << at.y;
    }
    run.hw.StepSeconds(2.1);
    ExpectNear(block->transform().position(), {15, 9}, 0.01f, "block on its corner");
    ExpectNear(other->transform().position(), {-15, -9}, 0.01f, "no flag: the nearest corner");
    ExpectNear(shapes->transform().position(), {-15, 9}, 0.01f, "shapes on the nearest corner");
    // 4 s after spawning the block regroups and moves on: top right to top left in 5 s.
    run.hw.StepSeconds(0.9 + 2.5);
    EXPECT_NE(block->_temp, 0);
    ExpectNear(block->transform().position(), {0, 9}, 0.3f, "block halfway along the top");

    std::vector<eng::Handle<BaseEnemy>> groupsLeft = {carrier, block, other, shapes};
    run.game->isPausing = false;
    run.KillAll();
    run.hw.Step(3);
    for (auto& h : groupsLeft) EXPECT_FALSE(h);
    EXPECT_EQ(run.registry->LiveCount(), 0);
}

// A sine line of 10 in lines of 5, 0.2 s apart, heading for the origin; it
// does not start while the run is paused, and goes with its last member.
TEST(SinWave, SpawnsItsLinesApartAndNotWhilePaused) {
    GroupScene run;
    eng::GameObject* t = eng::NewTemplate("Line");
    auto* g = t->AddComponent<SinWave>();
    g->enemyPrefab = Member<FakeSin>();
    g->enemyNum = 10;
    g->wayNum = 5;
    g->nextLineDelay = 0.2f;
    g->enemySpeed = 3;
    SinWave* line = run.Spawn<SinWave>(t, {-20, 0, 0});
    eng::Handle<SinWave> alive(line);
    run.game->isPausing = true;
    run.hw.StepSeconds(0.5);
    EXPECT_EQ(run.registry->LiveCount(), 0);
    run.game->isPausing = false;
    run.hw.Step(2);
    EXPECT_EQ(run.registry->LiveCount(), 5);
    run.hw.StepSeconds(0.1);
    EXPECT_EQ(run.registry->LiveCount(), 5);
    run.hw.StepSeconds(0.15);
    ASSERT_EQ(run.registry->LiveCount(), 10);
    EXPECT_EQ(line->listCount, 10);
    std::vector<Bot*> members = run.Live();
    auto* first = dynamic_cast<FakeSin*>(members[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->first);
    // Heading for the origin from the left: moving right at 3 units a second.
    const float x0 = first->transform().position().x;
    run.hw.StepSeconds(1.0);
    EXPECT_NEAR(first->transform().position().x - x0, 3.0f, 0.1f);
    EXPECT_NEAR(first->transform().position().y, 0.0f, 1e-3f);
    // The line does not step its members while the run is paused.
    run.game->isPausing = true;
    const int steps = first->steps;
    run.hw.StepSeconds(0.5);
    EXPECT_EQ(first->steps, steps);
    run.game->isPausing = false;
    run.KillAll();
    run.hw.Step(3);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(run.registry->endWave || run.spawner->deploymentCost > 0);
}

// The run scene's group formations: each carrier spawns its members at
// their places and lists them; once they are all killed the carriers are
// gone and the wave (budget spent) ends once.
TEST(Groups, RunSceneFormationsListTheirMembersAndTheWaveEnds) {
    RunScene run;
    run.Build(true, 1, 21);
    run.spawner->testMode = true;
    eng::NewObject("RunScreen")->AddComponent<FakeRunScreen>();
    eng::LogCapture log;
    run.hw.Step(1);
    for (int id : {6, 6, 6, 18, 48, 61, 68}) run.spawner->SpawnNew(id);
    run.spawner->deploymentCost = 0;
    run.hw.Step(3);
    std::vector<BaseEnemy*> carriers = eng::FindObjectsOfType<BaseEnemy>();
    ASSERT_GE(carriers.size(), 4u);
    int members = 0;
    for (BaseEnemy* g : carriers) {
        EXPECT_EQ(g->listCount, g->enemyNum) << g->gameObject()->name;
        EXPECT_EQ(g->gameObject()->GetComponent<Bot>(), nullptr);
        for (const auto& m : g->members()) {
            ASSERT_TRUE(m);
            EXPECT_TRUE(m->transform().IsChildOf(g->gameObject()));
        }
        members += g->LiveMembers();
    }
    EXPECT_EQ(run.registry->LiveCount(), members);
    EXPECT_FALSE(run.registry->endWave);
    std::vector<eng::Handle<BaseEnemy>> left(carriers.begin(), carriers.end());
    for (int i = 0; i < 10 && log.Count("wave: 21 end") == 0; ++i) {
        for (Bot* b : run.Live()) b->TakeDamageOnly({1e12f});
        run.hw.Step(2);
    }
    // (the run's wave advance takes it on from there at once)
    EXPECT_EQ(log.Count("wave: 21 end"), 1);
    for (auto& h : left) EXPECT_FALSE(h);
}

namespace {
// A lesson that counts what a tutorial group brings in.
class RecordingLesson : public eng::Behaviour<RecordingLesson, TutorialEnemies> {
public:
    std::vector<Bot*> enemies;
    void AddTutorialEnemy(Bot* bot) override { enemies.push_back(bot); }
};
}  // namespace

// The registry never sees a tutorial group's members; the lesson counts them.
TEST(BaseEnemy, ATutorialGroupTellsItsLessonOfEachMemberInsteadOfTheRegistry) {
    GroupScene run;
    auto* lesson = eng::NewObject("Lesson")->AddComponent<RecordingLesson>();
    eng::GameObject* t = eng::NewTemplate("Ring");
    auto* g = t->AddComponent<Enemy006Parent>();
    g->tutorial = true;
    Enemy006Parent* group = run.Spawn<Enemy006Parent>(t);
    ASSERT_NE(group, nullptr);
    const eng::GameObject* member = Member();
    eng::GameObject* a = group->GetEnemy(member, {1, 0, 0}, 0);
    eng::GameObject* b = group->GetEnemy(member, {2, 0, 0}, 0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(lesson->enemies, (std::vector<Bot*>{a->GetComponent<Bot>(), b->GetComponent<Bot>()}));
    EXPECT_EQ(run.registry->LiveCount(), 0);
}
