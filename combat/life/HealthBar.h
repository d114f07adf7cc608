#pragma once
// The HUD's health bar: a fill and a "hp/max" label in whole numbers.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"

class HealthBar : public eng::Behaviour<HealthBar> {
public:
    eng::Handle<eng::UiSprite> fillBar;
    eng::Handle<eng::Label> hpText;

    void SetFillBar(float hp, float maxHp);
};
