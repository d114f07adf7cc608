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
    const eng::Vector3 at = transform().position();
    const eng::Vector3 to =
        groups::FirstCorner({first, second, third, fourth}, {movePoint1, movePoint2, movePoint3, movePoint4}, at);
    if (eng::TweenPosition* legs = tweenPosition.Get()) groups::StartLeg(*legs, at, to, legs->duration);
}

eng::Routine Enemy021Parent::AllowChangeLater() {
    co_await eng::WaitForSeconds(4.0f);
    allowChange = true;
}

void Enemy021Parent::Update() {
    currentPosition = transform().position();
    if (SettleMembers() || !allowChange) return;
    timeCount += eng::Time::deltaTime();
    if (timeCount < timeToChange) return;
    timeCount = 0;
    ChangeLayout();
}

void Enemy021Parent::ChangeLayout() {
    const int pick = groups::DrawLayout(_temp);
    _temp = pick;
    if (pick < static_cast<int>(geoList.size())) Regroup(geoList[static_cast<size_t>(pick)].points);
    const eng::Vector3 at = transform().position();
    const std::optional<groups::Corner> on = groups::CornerAt(CornersOf(*this), at);
    eng::TweenPosition* legs = tweenPosition.Get();
    if (!on || !legs) return;
    groups::StartLeg(*legs, at, CornersOf(*this)[static_cast<size_t>(groups::NextCorner(*on))],
                     groups::LegSeconds(*on));
}
