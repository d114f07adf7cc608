#pragma once
// Runs `fn`, once set, at each fixed step of a world, in the hook's place
// among the world's systems: a hook made before the physics system runs just
// before its step, one made after it just after (once its trigger calls are
// out). For a benchmark's plain side to read ours where our physics reads it.
#include <functional>

#include "engine/core/World.h"

namespace bench {

class FixedStepHook : public eng::EngineSystem {
public:
    explicit FixedStepHook(eng::World& world) : world_(world) { world_.AddSystem(this); }
    ~FixedStepHook() override { world_.RemoveSystem(this); }
    FixedStepHook(const FixedStepHook&) = delete;
    FixedStepHook& operator=(const FixedStepHook&) = delete;
    void FixedStep(float) override {
        if (fn) fn();
    }

    std::function<void()> fn;

private:
    eng::World& world_;
};

}  // namespace bench
