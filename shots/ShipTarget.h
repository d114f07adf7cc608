#pragma once
// What the enemies' shots hurt: the ship's life, given by the ship's side
// (Unit is one). A shot finds the target on the object it touches or its
// parents, else the run's first one (Instance).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "shots/Damage.h"

class ShipTarget : public eng::Component {
public:
    // The first that wakes; empty once it is gone.
    static inline eng::Handle<ShipTarget> Instance;

    virtual void TakeDamage(Damage hit) = 0;

protected:
    ShipTarget() = default;
    ShipTarget(const ShipTarget&) = default;
    ShipTarget& operator=(const ShipTarget&) = default;
};
