#pragma once
// On each item of a vertically scrolled list: narrows the item with its
// distance from the middle of the visible area.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

class SmoothScale : public eng::Behaviour<SmoothScale> {
public:
    eng::Handle<eng::Panel> uiPanel;    // the panel of the item's grandparent
    eng::Handle<eng::Widget> uiWidget;  // cached at start
    float cellHeight = 262;
    float downScale = 0.4f;
    float pos = 0, dist = 0;

    void Start() override;
    void FixedUpdate() override;

    // The width at a distance from the middle (halves round to even).
    static int WidthAt(float offset, float cellHeight, float downScale);
};
