#pragma once
// The shine that sweeps over the main page's buttons.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Tween.h"

class Glossy : public eng::Behaviour<Glossy> {
public:
    eng::Handle<eng::TweenPosition> shopTp, masteriesTp, skillTp, playTp;
    eng::Handle<eng::TweenAlpha> shopTa, masteriesTa, skillTa, playTa;
    eng::Handle<eng::TweenScale> starterPackTs, videoRewardTs, questTs;

    // true: shows all eleven tweens' objects and replays them; false hides them.
    void PlayTween(bool active);
};
