#pragma once
// The map's Play button: its slide-in with the panel's content, and the
// push it makes when a run starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Tween.h"

class PlayButton : public eng::Behaviour<PlayButton> {
public:
    eng::Handle<eng::TweenPosition> showInfo;
    eng::Handle<eng::TweenPosition> playGame;
};
