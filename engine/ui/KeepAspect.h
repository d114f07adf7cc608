#pragma once
// Undoes the UI's widening on screens wider (or narrower) than 16:9 for one
// subtree: its object's horizontal scale is set to the reference aspect over
// the window's, so what lies below keeps its shape (round coins stay round)
// and stays centred, at the height the reference gives it.
#include "engine/core/Component.h"

namespace eng {

class KeepAspect : public Behaviour<KeepAspect> {
public:
    void Awake() override;
    void Update() override;

private:
    float restScaleX_ = 1;
};

}  // namespace eng
