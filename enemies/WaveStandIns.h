#pragma once
// What carries a run from wave to wave where the real part is not in the scene
// yet: the experience bar's advance of plain waves (its stars collected at
// once), the boss gift taken at once, and the support package taken at once.
// Each is one call site; the scene adds them only where the real one is missing.
#include "engine/core/Component.h"

class WaveAdvanceStandIn : public eng::Behaviour<WaveAdvanceStandIn> {
public:
    void Update() override;
};

namespace standins {
// The gift panel's outcome: "gift: taken", the wave over, the portal at the origin.
void TakeSpecialGift();
// The package panel's outcome: "package: taken", the wave over, the portal at the origin.
void TakePackage();
}  // namespace standins
