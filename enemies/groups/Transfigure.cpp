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
    listCount = spawned;
    spawned_ = true;
    allowChange = true;
    const eng::Vector3 at = transform().position();
    const eng::Vector3 to =
        groups::FirstCorner({first, second, third, fourth}, {movePoint1, movePoint2, movePoint3, movePoint4}, at);
    if (eng::TweenPosition* legs = tweenPosition.Get()) groups::StartLeg(*legs, at, to, legs->duration);
    StartCoroutine(Legs());
}

void Transfigure::Update() {
    currentPosition = transform().position();
    if (SettleMembers() || !allowChange) return;
    timeCount += eng::Time::deltaTime();
    if (timeCount < timeToChange) return;
    timeCount = 0;
    ChangeLayout();
}

void Transfigure::ChangeLayout() {
    const int pick = groups::DrawLayout(_temp);
    _temp = pick;
    if (pick < static_cast<int>(listGeometry.size())) Regroup(listGeometry[static_cast<size_t>(pick)].listPos);
}

eng::Routine Transfigure::Legs() {
    for (;;) {
        co_await eng::WaitForSeconds(timeToMove);
        const std::optional<groups::Corner> on = groups::CornerAt(CornersOf(*this), transform().position());
        eng::TweenPosition* legs = tweenPosition.Get();
        if (!on || !legs) co_return;  // off a corner the tour ends
        groups::StartLeg(*legs, transform().position(), CornersOf(*this)[static_cast<size_t>(groups::NextCorner(*on))],
                         groups::LegSeconds(*on));
    }
}
