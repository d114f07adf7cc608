/*
 * Shows the glow only while the position tween plays, checking it each frame after the stray step.
 */
#include "enemies/kinds/EnemyTransfigure.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"

void EnemyTransfigure::RemapReferences(const eng::CloneMap& map) {
    EnemySteps::RemapReferences(map);
    tweenPosition.Remap(map);
    morphFx.Remap(map);
}

void EnemyTransfigure::Tick(float) {
    StrayStep();
    if (eng::GameObject* fx = morphFx.Get()) {
        const eng::TweenPosition* glide = tweenPosition.Get();
        // An empty tween handle counts as not playing, so the glow goes off.
        const bool morphing = glide && glide->isPlaying();
        if (fx->activeSelf() != morphing) fx->SetActive(morphing);
    }
}
