/*
 * Spawns a ring of members on a spinning carrier and moves that carrier each frame, toward a drawn
 * point or toward the player. Start fills the ring and starts the spin; Update then settles the
 * members before it takes a step. In wandering mode, arrival hands over to Rest, which gives
 * movement back through allowChangeDir.
 */
#include "enemies/groups/RotateWave.h"

#include "enemies/Bot.h"
#include "enemies/groups/GroupMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Tween.h"
#include "foundation/core/RylUtil.h"

void RotateWave::OnEnable() {
    listCount = enemyNum;
    endPos = RylUtil::GetNewMovePosition();
}

void RotateWave::Start() {
    BaseEnemy::Start();
    if (static_cast<int>(listRotatePoint.size()) < enemyNum)
        eng::Log::Error("group: " + gameObject()->name + " has fewer places than members");
    for (int i = 0; i < enemyNum; ++i) {
        // Member i starts turned by -angle * i, so with angle 45 the third one gets -90 degrees;
        // an entry in listRotatePoint replaces that place and turn.
        Bot* m = SpawnMember({{}, -angle * static_cast<float>(i)}, true, timeToShot, timeToNextTurn);
        if (!m) continue;
        m->allowShot = true;
        if (i < static_cast<int>(listRotatePoint.size())) {
            const GroupPoint& p = listRotatePoint[static_cast<size_t>(i)];
            m->transform().localPosition = p.localPosition;
            m->transform().localRotation = p.localRotation;
        }
    }
    if (eng::TweenRotation* spin = tweenRotation.Get()) spin->PlayForward();
    spawned_ = true;
    check = true;
}

void RotateWave::Update() {
    if (check && SettleMembers()) return;
    eng::Vector2 target = endPos;
    if (shortMove) {
        const eng::GameObject* p = player.Get();
        if (!p) return;
        target = eng::Vector2(p->transform().position());
    }
    const eng::Vector3 at = transform().position();
    distance = eng::Vector2::Distance(eng::Vector2(at), target);
    if (allowChangeDir && !Paused()) transform().SetPosition(groups::StepToward(at, target, speed, eng::Time::deltaTime()));
    if (shortMove) {
        // The distance was taken before this frame's step, so the stop takes effect from the next
        // frame.
        if (distance < stopDistance) speed = 0;  // for good
    } else if (allowChangeDir && distance < 1.0f) {
        // Clearing the flag halts the steps and keeps a second Rest from starting while the group
        // waits within 1 unit of its old target.
        allowChangeDir = false;
        endPos = RylUtil::GetNewMovePosition();
        StartCoroutine(Rest());
    }
}

eng::Routine RotateWave::Rest() {
    co_await WaitForSeconds(1.0f);
    allowChangeDir = true;
}
