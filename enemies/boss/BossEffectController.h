#pragma once
// A boss's effect objects (inactive at rest), each shown for a while by an
// attack or an animation event.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class GameObject;
}

class BossEffectController : public eng::Behaviour<BossEffectController> {
public:
    std::vector<eng::Handle<eng::GameObject>> bossEffect;  // scene

    // Shows bossEffect[id] for timeToHide seconds. Each call has its own timer:
    // of two overlapping calls on one id the first to end hides the object.
    void ActiveFx(int id, float timeToHide);
    void OnAnimationPlay(int id, float timeToHide) { ActiveFx(id, timeToHide); }
    void RemapReferences(const eng::CloneMap& map) override {
        for (auto& h : bossEffect) h.Remap(map);
    }

private:
    eng::Routine ActiveFxRoutine(int id, float timeToHide);
};
