#pragma once
// Runs a function at each fixed step of a world, in its place among the
// world's systems: a hook made before the physics system runs just before
// its step, one made after it just after (once its trigger calls are out).
// For a benchmark's plain side to read ours where our physics reads it.
#include <utility>

#include "engine/core/World.h"

namespace bench {

template <class F>
class FixedStepHook : public eng::EngineSystem {
public:
    FixedStepHook(eng::World& world, F fn) : world_(world), fn_(std::move(fn)) { world_.AddSystem(this); }
    ~FixedStepHook() override { world_.RemoveSystem(this); }
    FixedStepHook(const FixedStepHook&) = delete;
    FixedStepHook& operator=(const FixedStepHook&) = delete;
    void FixedStep(float) override { fn_(); }

private:
    eng::World& world_;
    F fn_;
};

}  // namespace bench
