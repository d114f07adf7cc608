#pragma once
// Keeps its object where a sibling is (a hint laid over a button), without
// being its child: a press on the hint then falls through to whatever lies
// under it instead of bubbling up to the button.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class StayOnTarget : public eng::Behaviour<StayOnTarget> {
public:
    eng::Handle<eng::GameObject> target;  // a sibling: same parent, so the same local space

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    void RemapReferences(const eng::CloneMap& map) override { target.Remap(map); }

private:
    void Follow() {
        if (const eng::GameObject* t = target.Get()) transform().localPosition = t->transform().localPosition;
    }
};
