#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "tests/support/HeadlessWorld.h"

using namespace eng;

namespace {
struct Mark : Behaviour<Mark> {
    int value = 1;
    std::string label = "template";
    int wakes = 0;
    void Awake() override { ++wakes; }
};

class PoolHandles : public ::testing::Test {
protected:
    void SetUp() override {
        Pool::Clear();
        hw.BuildScene("s", [&] {
            tmpl = NewTemplate("Shot");
            tmpl->AddComponent<Mark>();
            NewObject("Child", tmpl)->AddComponent<Mark>();
        });
    }
    void TearDown() override { Pool::Clear(); }
    test::HeadlessWorld hw;
    GameObject* tmpl = nullptr;
};

// The rule of the pool header: a return ends every handle to the object, its
// children and its components, and the next take does not bring them back.
TEST_F(PoolHandles, HandlesToAReturnedObjectReadEmptyAndStayEmptyAfterTheNextTake) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    Handle<GameObject> obj(a);
    Handle<GameObject> child(a->transform().Find("Child")->gameObject());
    Handle<Mark> mark(a->GetComponent<Mark>());
    ASSERT_TRUE(obj && child && mark);
    Pool::Return(a);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(child);
    EXPECT_FALSE(mark);
    EXPECT_FALSE(a->destroyed()) << "the object itself waits in the pool";
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    ASSERT_EQ(b, a);
    EXPECT_FALSE(obj) << "a take is a new life";
    EXPECT_FALSE(mark);
    Handle<GameObject> fresh(b);
    EXPECT_TRUE(fresh);
}

// Components are reset in place: the same component, the template's fields,
// woken again, and no warning for a return of something never pooled.
TEST_F(PoolHandles, TakeResetsComponentsInPlaceAndForeignReturnsAreQuiet) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    Mark* m = a->GetComponent<Mark>();
    m->value = 42;
    m->label = "changed during the flight";
    Pool::Return(a);
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    ASSERT_EQ(b, a);
    EXPECT_EQ(b->GetComponent<Mark>(), m) << "the same component, not a new one";
    EXPECT_EQ(m->value, 1);
    EXPECT_EQ(m->label, "template");
    EXPECT_EQ(m->wakes, 1) << "woken again as a new copy, the counter copied from the template";

    int warnings = 0;
    int sink = Log::AddSink([&](LogLevel l, const std::string&) { warnings += l >= LogLevel::Warning; });
    GameObject* stray = NewObject("split child");
    Pool::Return(stray);
    Log::RemoveSink(sink);
    EXPECT_TRUE(stray->destroyed());
    EXPECT_EQ(warnings, 0);
    hw.Step();
}
}  // namespace
