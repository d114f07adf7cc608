/*
 * Switches a fixed set of button tweens on or off together, and skips those with no handle
 * assigned.
 */
#include "meta/menu/Glossy.h"

namespace {
template <class T>
void Apply(const eng::Handle<T>& t, bool active) {
    if (!t) return;
    t->gameObject()->SetActive(active);
    if (!active) return;
    // Rewound before playing, so a shine shown again runs from its start.
    t->ResetToBeginning();
    t->PlayForward();
}
}  // namespace

void Glossy::PlayTween(bool active) {
    Apply(shopTp, active);
    Apply(masteriesTp, active);
    Apply(skillTp, active);
    Apply(playTp, active);
    Apply(shopTa, active);
    Apply(masteriesTa, active);
    Apply(skillTa, active);
    Apply(playTa, active);
    Apply(starterPackTs, active);
    Apply(videoRewardTs, active);
    Apply(questTs, active);
}
