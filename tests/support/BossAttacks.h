#pragma once
// What a boss's attacks looked like from outside: for each attack started,
// the frame it started on (counted from the call), its id and the pause the
// boss then set before its next turn.
#include <vector>

#include "enemies/boss/Boss.h"
#include "enemies/boss/BulletBossController.h"
#include "engine/core/Handle.h"
#include "tests/support/HeadlessWorld.h"

namespace test {

struct SeenAttack {
    int frame, id;
    float pause;
};

// Steps until `count` attacks have started, the boss is gone or maxFrames pass.
inline std::vector<SeenAttack> RecordAttacks(HeadlessWorld& hw, Boss& boss, size_t count, int maxFrames) {
    std::vector<SeenAttack> seen;
    BulletBossController* bc = boss.bulletController.Get();
    if (!bc) return seen;
    eng::Handle<Boss> alive(&boss);
    int frame = 0, last = bc->attacksStarted();
    hw.StepUntil(
        [&] {
            ++frame;
            if (!alive) return true;
            if (bc->attacksStarted() != last) {
                last = bc->attacksStarted();
                seen.push_back({frame, boss.shotId, boss.timeToNextTurn});
            }
            return seen.size() >= count;
        },
        maxFrames);
    return seen;
}

}  // namespace test
