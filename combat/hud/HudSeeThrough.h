#pragma once
// A HUD piece the ship can fly under (the pulse table, the joystick, the
// corner buttons, the bars): while the ship's point on the screen lies within
// the piece's rectangle, grown by `margin`, the piece fades to
// `seeThroughAlpha` so the ship stays in sight; it fades back once the ship
// has left. The piece's own Panel carries the fade, so button tints and the
// piece's own alpha tweens are left alone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

class HudSeeThrough : public eng::Behaviour<HudSeeThrough> {
public:
    eng::Handle<eng::Widget> area;   // the piece's rectangle
    eng::Handle<eng::Panel> fade;    // what fades (on the piece's object)
    eng::Handle<eng::Camera> camera; // the run's camera; empty: the main camera
    float seeThroughAlpha = 0.3f;
    float margin = 30;               // reference pixels around the rectangle
    float fadePerSecond = 5;         // real time: the overlay and pause stop the game's

    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override;

    // Whether a canvas point lies within a rectangle centred at `centre` of
    // `size`, grown by `margin` on every side.
    static bool Covers(eng::Vector2 centre, eng::Vector2 size, float margin, eng::Vector2 point);
};
