/*
 * Shows a pooled lightning bolt between two points for a short time. Create takes an object from
 * the pool, sets its life and aims it through Setup. OnEnable restarts the clock, and Update hands
 * the object back once the life is over.
 */
#include "combat/effects/ThunderLine.h"

#include "combat/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LightningBolt.h"

void ThunderLine::OnEnable() { timeCount = 0.0f; }

void ThunderLine::Update() {
    timeCount += eng::Time::deltaTime();
    if (timeCount < timeToDisappear) return;
    // Far below zero, the clock cannot reach the limit again, so the object is not returned twice;
    // OnEnable resets it for the next use.
    timeCount = -1e9f;  // once
    eng::Pool::Return(gameObject());
}

void ThunderLine::Setup(eng::Vector3 start, eng::Vector3 end) {
    if (!lineRenderer) lineRenderer = GetComponent<eng::LightningBolt>();
    if (eng::LightningBolt* bolt = lineRenderer.Get()) {
        bolt->SetPoints(start, end);
        bolt->Trigger();
    }
}

ThunderLine* ThunderLine::Create(eng::Vector3 start, eng::Vector3 end, float life) {
    GameController* gc = GameController::Instance.Get();
    const eng::GameObject* tmpl = gc ? gc->thunderLinePrefab.Get() : nullptr;
    if (!tmpl) return nullptr;
    eng::GameObject* go = eng::Pool::Spawn(tmpl, start, 0.0f);
    ThunderLine* line = go ? go->GetComponent<ThunderLine>() : nullptr;
    if (!line) return nullptr;
    if (life >= 0.0f) line->timeToDisappear = life;
    line->Setup(start, end);
    return line;
}

void ThunderLine::RemapReferences(const eng::CloneMap& map) { lineRenderer.Remap(map); }
