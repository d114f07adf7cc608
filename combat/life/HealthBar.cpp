#include "combat/life/HealthBar.h"

#include <string>

namespace {
// Truncated towards zero, as the label always showed; never a cast of NaN.
long long Whole(float v) { return v == v ? static_cast<long long>(v) : 0; }
}  // namespace

void HealthBar::SetFillBar(float hp, float maxHp) {
    if (fillBar) fillBar->SetFillAmount(maxHp > 0 ? hp / maxHp : 0);
    if (hpText) hpText->SetText(std::to_string(Whole(hp)) + "/" + std::to_string(Whole(maxHp)));
}
