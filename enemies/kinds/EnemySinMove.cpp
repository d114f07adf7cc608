/*
 * Flies a unit on a heading that sways by a sine and brings it back each time it leaves the
 * screen. Tick does not call UpdateSinMove: that motion is driven from outside, while Tick watches
 * visibility and starts ChangeDirection. allowMove is the latch between them, cleared on exit and
 * set again on re-entry, so one exit starts one routine.
 */
#include "enemies/kinds/EnemySinMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/core/RylTimer.h"

void EnemySinMove::OnEnable() {
    EnemySteps::OnEnable();
    allowMove = true;
    ShowFx(true);
}

void EnemySinMove::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    fx.Remap(map);
}

SinWave* EnemySinMove::Line() {
    if (!line_) line_ = GetComponentInParent<SinWave>();
    return line_.Get();
}

void EnemySinMove::ShowFx(bool on) {
    if (eng::GameObject* f = fx.Get()) f->SetActive(on);
}

void EnemySinMove::SetSinMove(float speed, float angle, bool wave, float waveSpeed, float waveRangeSize) {
    moveSpeed = speed;
    sinWave = wave;
    _angle = angle;
    _waveSpeed = waveSpeed;
    _waveRangeSize = waveRangeSize;
    transform().SetRotation(angle);
    _selfFrameCount = 0;
}

void EnemySinMove::UpdateSinMove() {
    if (!sinWave || destroyed) return;
    // The sway is added to the fixed _angle, not to the current rotation, so it cannot build up: a
    // range of 50 swings 25 degrees to either side.
    if (_waveSpeed > 0 && _waveRangeSize > 0)
        transform().SetRotation(_angle + _waveRangeSize * 0.5f * std::sin(_waveSpeed * _selfFrameCount / 100.0f));
    const RylTimer* timer = RylTimer::Instance();
    _selfFrameCount += timer->getDeltaFrameCount();
    transform().localPosition += eng::Vector3(transform().up() * (moveSpeed * timer->getDeltaTime()));
}

void EnemySinMove::Tick(float) {
    // Without its line nothing moves it: it closes in like a stray member.
    if (!Line()) StrayStep();
    if (RunPaused()) return;
    // A unit still on its way in is not visible either; until it has been seen once, that does not
    // count as leaving.
    if (isFirstTimeAppear) {
        if (isVisible) isFirstTimeAppear = false;
        return;
    }
    if (!isVisible && allowMove) {
        allowMove = false;
        ShowFx(false);
        StartCoroutine(ChangeDirection());
    }
}

eng::Routine EnemySinMove::ChangeDirection() {
    co_await eng::WaitWhile([this] { return RunPaused(); });
    if (SinWave* line = Line(); line && isFirst) line->allowGetNewPos = true;
    co_await eng::WaitForSeconds(timeToNextTurn);
    SinWave* line = Line();
    if (!line) co_return;  // no line to give an entry point: the cull takes it if it strays
    // Read after the wait, so this is the line's point at re-entry, not at exit.
    const eng::Vector2 at = line->newPos;
    transform().SetPosition({at.x, at.y, transform().position().z});
    newDir = eng::Vector2{} - at;
    SetSinMove(moveSpeed, eng::Mathf::HeadingOf(newDir), true, 2.0f, 50.0f);
    ShowFx(true);
    allowMove = true;
}

void EnemySinMove::DestroyIt() {
    // Taken before the base call, so a repeated DestroyIt lowers the line's count only once.
    const bool first = !destroyed;
    EnemySteps::DestroyIt();
    if (!first) return;
    if (SinWave* line = Line()) line->listCount -= 1;
}
