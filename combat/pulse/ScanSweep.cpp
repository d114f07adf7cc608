/*
 * Advances the sweep clock, reports the column that has come due, and shortens the period on
 * request.
 */
#include "combat/pulse/ScanSweep.h"

#include <cmath>

int ScanSweep::Advance(float dt) {
    if (!(dt > 0.0f)) return -1;
    const float period = Period();
    const int columns = numNodes < 1 ? 1 : numNodes;
    scannerTime += dt;
    int fired = -1;
    // With a 7 s period, 8 columns and modifier 1, column 0 is due at 0.4375 s and column 1 at
    // 1.3125 s.
    if (lastScan < columns &&
        scannerTime >= playerModifier * period * (static_cast<float>(lastScan) + 0.5f) / static_cast<float>(columns)) {
        fired = lastScan++;
    }
    if (scannerTime >= period) {
        lastScan = 0;
        scannerTime -= period * std::floor(scannerTime / period);
    }
    return fired;
}

void ScanSweep::DegreaseScanTime(float percent) {
    scannerDuration -= baseScannerDuration * percent;
    if (scannerDuration < kMinPeriod) scannerDuration = kMinPeriod;
}
