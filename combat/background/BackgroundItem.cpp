/*
 * Runs one pooled drift: Spawned starts a world-space tween and a grace timer, and Update hands
 * the item back once the timer has fired and the view test fails.
 */
#include "combat/background/BackgroundItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/ObjectPool.h"
#include "engine/ui/Tween.h"
#include "foundation/core/RylUtil.h"

void BackgroundItem::Spawned() {
    allowDestroy = false;
    // A timer left from an earlier use would cut the new grace short.
    CancelInvoke("AllowDestroy");
    // Used as the tween's duration, so a larger value drifts slower: 80 units per axis in 200 s is
    // 0.4 units per second.
    randomSpeed = eng::Random::Range(100.0f, 200.0f);
    randomScale = eng::Random::Range(1.0f, 3.0f);
    transform().localScale = {randomScale, randomScale, randomScale};
    const eng::Vector3 start = transform().position();
    currentPosition = start + eng::Vector3{-kDrift, -kDrift, 0};
    auto* tw = eng::TweenPosition::Begin(gameObject(), randomSpeed, start, currentPosition);
    tw->worldSpace = true;
    tweenPosition = tw;
    Invoke("AllowDestroy", kGrace, &BackgroundItem::AllowDestroy);
}

void BackgroundItem::Update() {
    if (allowDestroy && !RylUtil::DestroyBackground(gameObject())) {
        allowDestroy = false;
        eng::Pool::Return(gameObject());
    }
}

void BackgroundItem::RemapReferences(const eng::CloneMap& map) { tweenPosition.Remap(map); }
