/*
 * Drives the boss bar through its two handles, each call skipping a part whose handle is empty.
 */
#include "enemies/boss/BossHp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"

void BossHp::Active() {
    if (eng::GameObject* go = hpGo.Get()) go->SetActive(true);
}

void BossHp::SetHp(float currentHp, float maxHp) {
    // Below 0 the bar is simply empty; a template without hit points shows none.
    const float share = maxHp > 0.0f ? std::clamp(currentHp / maxHp, 0.0f, 1.0f) : 0.0f;
    if (eng::UiSprite* fill = fillHp.Get()) fill->SetFillAmount(share);
}

void BossHp::Hide() {
    // Emptied before hiding, so shown() reads 0 afterwards and the next Active starts from an
    // empty bar.
    if (eng::UiSprite* fill = fillHp.Get()) fill->SetFillAmount(0.0f);
    if (eng::GameObject* go = hpGo.Get()) go->SetActive(false);
}

float BossHp::shown() const {
    const eng::UiSprite* fill = fillHp.Get();
    return fill ? fill->fillAmount : 0.0f;
}
