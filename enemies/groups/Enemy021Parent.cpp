/*
 * Spawns the block with its members stacked on the carrier's origin; the first regrouping spreads
 * them out. Update then runs one period timer, and ChangeLayout uses it for both the layout and
 * the next corner leg.
 */
#include "enemies/groups/Enemy021Parent.h"

#include "enemies/Bot.h"
#include "enemies/groups/GroupMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"

namespace {
groups::Corners CornersOf(const Enemy021Parent& g) {
    return {g.movePoint1, g.movePoint2, g.movePoint3, g.movePoint4};  // TL, TR, BL, BR
}
}  // namespace

void Enemy021Parent::Start() {
    BaseEnemy::Start();
    int spawned = 0;
    for (int i = 0; i < enemyNum; ++i)
        if (SpawnMember({}, true, timeToShot, timeToNextTurn, true)) ++spawned;
    listCount = spawned;
    spawned_ = true;
    StartCoroutine(AllowChangeLater());
    // Full, so the first regrouping comes as soon as changes are allowed.
    timeCount = timeToChange;
    groups::StartFirstLeg(tweenPosition.Get(), {first, second, third, fourth},
                          {movePoint1, movePoint2, movePoint3, movePoint4}, transform().position());
}

eng::Routine Enemy021Parent::AllowChangeLater() {
    co_await eng::WaitForSeconds(4.0f);
    allowChange = true;
}

void Enemy021Parent::Update() {
    currentPosition = transform().position();
    // Settling comes first because it may have just ended the carrier. Until changes are allowed
    // the timer is not touched, so it stays full.
    if (SettleMembers() || !allowChange) return;
    if (groups::PeriodDone(timeCount, timeToChange, eng::Time::deltaTime())) ChangeLayout();
}

void Enemy021Parent::ChangeLayout() {
    // As _temp starts at 0, the first draw is layout 1 or 2.
    const int pick = groups::DrawLayout(_temp);
    _temp = pick;
    if (pick < static_cast<int>(geoList.size())) Regroup(geoList[static_cast<size_t>(pick)].points);
    // Between corners this starts nothing and the current leg runs on; the next period tries
    // again.
    groups::StartNextLeg(tweenPosition.Get(), CornersOf(*this), transform().position());
}
