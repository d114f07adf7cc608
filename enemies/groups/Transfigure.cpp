/*
 * Spawns a block of members, sends its carrier from corner to corner and rearranges the members on
 * the way. Start launches the first leg and the Legs coroutine, which chains the later ones, while
 * Update runs the layout clock; the two timers are independent.
 */
#include "enemies/groups/Transfigure.h"

#include "enemies/Bot.h"
#include "enemies/groups/GroupMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"

namespace {
groups::Corners CornersOf(const Transfigure& g) {
    return {g.movePoint1, g.movePoint2, g.movePoint3, g.movePoint4};  // TL, TR, BL, BR
}
}  // namespace

void Transfigure::Start() {
    BaseEnemy::Start();
    int spawned = 0;
    for (int i = 0; i < enemyNum; ++i)
        if (SpawnMember({}, true, timeToShot, timeToNextTurn)) ++spawned;
    // Only members that really spawned are counted, so a failed spawn is left out of the total.
    listCount = spawned;
    spawned_ = true;
    allowChange = true;
    groups::StartFirstLeg(tweenPosition.Get(), {first, second, third, fourth},
                          {movePoint1, movePoint2, movePoint3, movePoint4}, transform().position());
    StartCoroutine(Legs());
}

void Transfigure::Update() {
    currentPosition = transform().position();
    if (SettleMembers() || !allowChange) return;
    if (groups::PeriodDone(timeCount, timeToChange, eng::Time::deltaTime())) ChangeLayout();
}

void Transfigure::ChangeLayout() {
    // Since _temp starts at 0, the first change draws layout 1 or 2. A pick past the end of
    // listGeometry leaves the places alone but still counts as the last one.
    const int pick = groups::DrawLayout(_temp);
    _temp = pick;
    if (pick < static_cast<int>(listGeometry.size())) Regroup(listGeometry[static_cast<size_t>(pick)].listPos);
}

eng::Routine Transfigure::Legs() {
    for (;;) {
        // The wait has to outlast the running leg, because the next one starts only from a corner:
        // the default 6 s covers the longest tour leg of 5 s.
        co_await eng::WaitForSeconds(timeToMove);
        // Off a corner the tour ends.
        if (!groups::StartNextLeg(tweenPosition.Get(), CornersOf(*this), transform().position())) co_return;
    }
}
