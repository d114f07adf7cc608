#pragma once
// The energy widget: the floating "-5" that rises and fades when a run is paid for.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Energy : public eng::Behaviour<Energy> {
public:
    // A label template carrying a position tween and an alpha tween.
    eng::Handle<eng::GameObject> sampleLabel;
    eng::Vector2 moveAmount{0, 80};  // only the vertical part is used
    eng::Handle<eng::GameObject> parent;  // where the label starts
    float duration = 1.0f;

    void Show();
};
