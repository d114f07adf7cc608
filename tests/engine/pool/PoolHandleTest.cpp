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

// The rule of the pool header: a handle to a returned object still reads it
// (inactive, waiting); handles to its components end at its next take.
TEST_F(PoolHandles, ObjectHandlesOutliveAReturnAndComponentHandlesEndAtTheNextTake) {
    GameObject* a = Pool::Spawn(tmpl, {}, 0);
    Handle<GameObject> obj(a);
    Handle<Mark> mark(a->GetComponent<Mark>());
    Handle<Mark> childMark(a->transform().Find("Child")->gameObject()->GetComponent<Mark>());
    ASSERT_TRUE(obj && mark && childMark);
    Pool::Return(a);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_TRUE(mark) << "nothing is reset before the take";
    GameObject* b = Pool::Spawn(tmpl, {}, 0);
    ASSERT_EQ(b, a);
    EXPECT_EQ(obj.Get(), b);
    EXPECT_FALSE(mark) << "the component's last flight is over";
    EXPECT_FALSE(childMark);
    EXPECT_TRUE(Handle<Mark>(b->GetComponent<Mark>()));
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
