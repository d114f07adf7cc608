#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {

std::vector<std::string> g_updates;
int g_awakes = 0;

// Notes each per-frame call by its object's name; the root's wakes its
// inactive child, so the wake calls enable the child's part late.
struct Noted : Behaviour<Noted> {
    bool wakesChild = false;
    void Awake() override { ++g_awakes; }
    void OnEnable() override {
        if (wakesChild)
            if (Transform* c = transform().Find("Gun")) c->gameObject()->SetActive(true);
    }
    void Update() override { g_updates.push_back(gameObject()->name); }
};
struct Gained : Behaviour<Gained> {};

class PoolRetire : public ::testing::Test {
protected:
    void SetUp() override {
        Pool::Clear();
        g_updates.clear();
        g_awakes = 0;
        hw.BuildScene("s", [&] {
            tmpl = NewTemplate("Unit");
            tmpl->AddComponent<Noted>()->wakesChild = true;
            GameObject* gun = NewObject("Gun", tmpl);
            gun->AddComponent<Noted>();
            gun->SetActive(false);
            group = NewObject("Group");
        });
    }
    void TearDown() override { Pool::Clear(); }

    // The names noted over one frame.
    std::vector<std::string> OneFrame() {
        g_updates.clear();
        hw.Step();
        return g_updates;
    }

    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
    GameObject* group = nullptr;
};

// What it gained in play goes as with a destruction; the copy comes back
// whole, out of its group, and the next take is that same object.
TEST_F(PoolRetire, TheCopyEndsAsADestructionWouldAndComesBackWhole) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0, group);
    NewObject("Flame", a);
    a->AddComponent<Gained>();
    Handle<Noted> part(a->GetComponent<Noted>());
    Handle<GameObject> whole(a);
    hw.Step();
    ASSERT_TRUE(Pool::Retire(a));
    EXPECT_FALSE(part);  // as after a destruction; the object itself waits in the pool
    EXPECT_TRUE(whole);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parentObject(), nullptr);
    EXPECT_EQ(group->transform().childCount(), 0);
    EXPECT_EQ(a->transform().Find("Flame"), nullptr);
    hw.Step();
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    EXPECT_EQ(b, a);
    EXPECT_EQ(b->GetComponent<Gained>(), nullptr);
    EXPECT_EQ(b->transform().childCount(), 1);
    EXPECT_EQ(Pool::Of(tmpl)->size(), 1u);
}

// A fresh copy's parts run after the objects made before it, root before
// child; a retired copy taken again (even in the frame it left) runs where a
// fresh one would, though its wake enables the child's part after the root's.
TEST_F(PoolRetire, ATakeAfterARetireRunsWhereAFreshCopyWould) {
    for (bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame ? "taken again in the frame it left" : "taken again a frame later");
        Pool::Clear();
        GameObject* a = Pool::Spawn(tmpl, {}, 0);
        GameObject* later = NewObject("Later");
        later->AddComponent<Noted>();
        EXPECT_EQ(OneFrame(), (std::vector<std::string>{"Unit", "Gun", "Later"}));
        ASSERT_TRUE(Pool::Retire(a));
        if (!sameFrame) {
            EXPECT_EQ(OneFrame(), (std::vector<std::string>{"Later"}));
        }
        EXPECT_EQ(Pool::Spawn(tmpl, {}, 0), a);
        EXPECT_EQ(OneFrame(), (std::vector<std::string>{"Later", "Unit", "Gun"}));
        Destroy(later);
        Destroy(a);
        hw.Step();
    }
}

// Copies made ahead of use sleep (no wake, no frame calls) until taken; each
// take then wakes one and runs it where a fresh copy would be, making none.
TEST_F(PoolRetire, APrewarmedCopySleepsUntilTakenAndThenRunsWhereAFreshOneWould) {
    Pool::Prewarm(tmpl, 2);
    ASSERT_EQ(Pool::Of(tmpl)->size(), 2u);
    EXPECT_EQ(Pool::Of(tmpl)->available(), 2u);
    EXPECT_EQ(g_awakes, 0);
    GameObject* later = NewObject("Later");
    later->AddComponent<Noted>();
    EXPECT_EQ(OneFrame(), (std::vector<std::string>{"Later"}));
    g_awakes = 0;
    GameObject* a = Pool::Spawn(tmpl, {1, 2, 0}, 0, group);
    EXPECT_EQ(g_awakes, 2);  // the root's wake enables the gun
    EXPECT_TRUE(Pool::Owns(a));
    EXPECT_EQ(a->transform().parentObject(), group);
    EXPECT_FLOAT_EQ(a->transform().position().y, 2.0f);
    EXPECT_EQ(OneFrame(), (std::vector<std::string>{"Later", "Unit", "Gun"}));
    EXPECT_EQ(Pool::Of(tmpl)->size(), 2u);
    Pool::Prewarm(tmpl, 2);  // already there: nothing more
    EXPECT_EQ(Pool::Of(tmpl)->size(), 2u);
    // A copy that has been in play is taken before those made ahead of use.
    Pool::Return(a);
    Pool::Prewarm(tmpl, 4);
    EXPECT_EQ(Pool::Spawn(tmpl, {}, 0), a);
}

TEST_F(PoolRetire, AnObjectNoPoolMadeIsLeftAlone) {
    GameObject* own = NewObject("Own");
    EXPECT_FALSE(Pool::Retire(own));
    EXPECT_FALSE(Pool::Owns(own));
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FALSE(own->destroyed());
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    EXPECT_TRUE(Pool::Owns(a));
}

// A gained child that some pool handed out (a unit's flame) goes back to that
// pool with the unit, off it, and is what the next take of its template gets.
TEST_F(PoolRetire, AGainedPooledChildRetiresToItsOwnPool) {
    GameObject* flameTmpl = nullptr;
    hw.BuildScene("flames", [&] {
        flameTmpl = NewTemplate("Flame");
        flameTmpl->AddComponent<Noted>();
        tmpl = NewTemplate("Unit");
        tmpl->AddComponent<Noted>();
    });
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    GameObject* flame = Pool::Spawn(flameTmpl, {}, 0, a);
    Handle<Noted> part(flame->GetComponent<Noted>());
    hw.Step();
    ASSERT_TRUE(Pool::Retire(a));
    ASSERT_FALSE(flame->destroyed());
    EXPECT_FALSE(part);
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_EQ(flame->transform().parentObject(), nullptr);
    EXPECT_EQ(a->transform().childCount(), 0);
    hw.Step();
    EXPECT_EQ(Pool::Spawn(flameTmpl, {}, 0, Pool::Spawn(tmpl, {}, 0)), flame);
    EXPECT_EQ(Pool::Of(flameTmpl)->size(), 1u);
}

}  // namespace

// Children gained in play (at the root, and under the template's own child)
// give the copies made later, fresh or ahead of use, and those waiting at a
// prewarm, room for as many, so their first gains grow no list.
TEST_F(PoolRetire, CopiesMadeLaterComeWithTheRoomGainedChildrenNeeded) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    GameObject* waiting = Pool::Spawn(tmpl, {}, 0);
    Pool::Return(waiting);  // waits with its room as it was
    Transform& gun = *a->transform().Find("Gun");
    for (int i = 0; i < 5; ++i) NewObject("Flame", a);
    for (int i = 0; i < 3; ++i) NewObject("Spark", gun.gameObject());
    const size_t rootRoom = a->transform().childRoom(), gunRoom = gun.childRoom();
    ASSERT_TRUE(Pool::Retire(a));
    hw.Step();
    auto hasRoom = [&](GameObject* g) {
        return g->transform().childRoom() >= rootRoom && g->transform().Find("Gun")->childRoom() >= gunRoom;
    };
    EXPECT_FALSE(hasRoom(waiting));
    Pool::Prewarm(tmpl, 3);  // one made ahead of use; the one waiting topped up
    std::vector<GameObject*> taken;
    for (int i = 0; i < 4; ++i) taken.push_back(Pool::Spawn(tmpl, {}, 0));  // the last one fresh
    EXPECT_EQ(Pool::Of(tmpl)->size(), 4u);
    for (GameObject* g : taken) EXPECT_TRUE(hasRoom(g)) << g->name;
}
