/*
 * Spawns the members around a spinning carrier, then steps the carrier toward a random point and
 * picks another on getting near. The movement is done by hand in Update, while the spin runs on
 * its own tween.
 */
#include "enemies/groups/Enemy024Parent.h"

#include "enemies/Bot.h"
#include "enemies/groups/GroupMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"
#include "foundation/core/RylUtil.h"

void Enemy024Parent::Start() {
    BaseEnemy::Start();
    if (static_cast<int>(spawnPoints.size()) < enemyNum)
        eng::Log::Error("group: " + gameObject()->name + " has fewer places than members");
    int spawned = 0;
    for (int i = 0; i < enemyNum; ++i) {
        // Rotation comes from the index alone: at 90 degrees a step, members 0, 1 and 2 get 0, -90
        // and -180. The spawn points supply positions.
        GroupPoint at{{}, -angle * static_cast<float>(i)};
        if (i < static_cast<int>(spawnPoints.size()))
            at.localPosition = spawnPoints[static_cast<size_t>(i)].localPosition;
        if (SpawnMember(at, true, timeToShot, timeToNextTurn)) ++spawned;
    }
    listCount = spawned;
    spawned_ = true;
    if (eng::TweenRotation* spin = tweenRotation.Get()) {
        spin->ResetToBeginning();
        spin->PlayForward();
    }
    endPos = RylUtil::GetNewMovePosition();
}

void Enemy024Parent::Update() {
    if (SettleMembers()) return;
    const eng::Vector3 at = transform().position();
    transform().SetPosition(groups::StepToward(at, endPos, speed, eng::Time::deltaTime()));
    distance = eng::Vector2::Distance(eng::Vector2(transform().position()), endPos);
    // Being within half a unit counts as arrival, so the carrier turns off before it reaches the
    // point.
    if (distance <= 0.5f) endPos = RylUtil::GetNewMovePosition();
}
