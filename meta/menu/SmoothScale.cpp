/*
 * Each fixed step turns the item's vertical distance from the panel's clip offset into a widget
 * width; Start looks up only the handles left unassigned.
 */
#include "meta/menu/SmoothScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

void SmoothScale::Start() {
    if (!uiWidget) uiWidget = gameObject()->GetComponent<eng::Widget>();
    if (!uiPanel)
        if (eng::GameObject* p = transform().parentObject())
            if (eng::GameObject* gp = p->transform().parentObject()) uiPanel = gp->GetComponent<eng::Panel>();
}

int SmoothScale::WidthAt(float offset, float cell, float down) {
    const float d = eng::Mathf::Clamp(std::fabs(offset), 0.0f, cell);
    // With cell 262 and down 0.4, an offset of 100 gives 222; from 262 on the width stays 157.
    return eng::Mathf::RoundToInt(cell - d * down);
}

void SmoothScale::FixedUpdate() {
    pos = transform().localPosition.y - (uiPanel ? uiPanel->clipOffset.y : 0.0f);
    dist = eng::Mathf::Clamp(std::fabs(pos), 0.0f, cellHeight);
    if (uiWidget) uiWidget->SetWidth(static_cast<float>(WidthAt(pos, cellHeight, downScale)));
}
