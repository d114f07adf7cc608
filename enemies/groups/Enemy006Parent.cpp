/*
 * Builds the ring once in Start, then lets two tweens on the carrier spin it and move it while
 * Legs starts a new corner leg after each wait. The ring can end by two paths that share
 * listCount: CheckEmpty, called for a death, and SettleMembers, run each frame.
 */
#include "enemies/groups/Enemy006Parent.h"

#include "enemies/Bot.h"
#include "enemies/groups/GroupMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Tween.h"

using groups::Corner;

namespace {
groups::Corners CornersOf(const Enemy006Parent& g) {
    return {g.movePoint1, g.movePoint3, g.movePoint4, g.movePoint2};  // TL, TR, BL, BR
}
}  // namespace

void Enemy006Parent::Start() {
    BaseEnemy::Start();
    const groups::Corners c = groups::ScreenCorners(screenWidth, screenHeight, 3.0f);
    movePoint1 = c[static_cast<size_t>(Corner::TopLeft)];
    movePoint2 = c[static_cast<size_t>(Corner::BottomRight)];
    movePoint3 = c[static_cast<size_t>(Corner::TopRight)];
    movePoint4 = c[static_cast<size_t>(Corner::BottomLeft)];
    if (static_cast<int>(rotatePointList.size()) < enemyNum)
        eng::Log::Error("group: " + gameObject()->name + " has fewer places than members");
    int spawned = 0;
    for (int i = 0; i < enemyNum; ++i) {
        // With the default 120 degrees, members spawn at 0, -120 and -240; a listed place then
        // replaces that pose.
        Bot* m = SpawnMember({{}, -angle * static_cast<float>(i)}, true, timeToShot, timeToNextTurn);
        if (!m) continue;
        ++spawned;
        m->allowShot = true;
        if (i < static_cast<int>(rotatePointList.size())) {
            const GroupPoint& p = rotatePointList[static_cast<size_t>(i)];
            m->transform().localPosition = p.localPosition;
            m->transform().localRotation = p.localRotation;
        }
    }
    listCount = spawned;
    spawned_ = true;
    if (eng::TweenRotation* spin = tweenRotation.Get()) spin->PlayForward();
    // The points go in flag order here, so second means bottom right; the order of CornersOf would
    // send it to the top right.
    groups::StartFirstLeg(tweenPosition.Get(), {first, second, third, fourth},
                          {movePoint1, movePoint2, movePoint3, movePoint4}, transform().position());
    StartCoroutine(Legs());
}

void Enemy006Parent::Update() {
    currentPosition = transform().position();
    SettleMembers();
}

void Enemy006Parent::CheckEmpty() {
    listCount -= 1;
    if (listCount <= 0) End();
}

eng::Routine Enemy006Parent::Legs() {
    for (;;) {
        co_await eng::WaitForSeconds(timeToMove);
        // Off a corner the tour ends.
        if (!groups::StartNextLeg(tweenPosition.Get(), CornersOf(*this), transform().position())) co_return;
    }
}
