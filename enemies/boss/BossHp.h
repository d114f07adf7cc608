#pragma once
// The run screen's boss health bar: shown when a boss starts, filled with the
// share of hit points left, emptied and hidden at the boss's death.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
class UiSprite;
}  // namespace eng

class BossHp : public eng::Behaviour<BossHp> {
public:
    eng::Handle<eng::GameObject> hpGo;  // scene: the bar's root
    eng::Handle<eng::UiSprite> fillHp;  // scene

    void Active();
    void SetHp(float currentHp, float maxHp);
    void Hide();
    float shown() const;
};
