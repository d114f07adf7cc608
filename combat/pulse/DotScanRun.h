#pragma once
// The scanner: the clock of the ship's weapon. It sweeps a bar across the
// in-game pulse table once per scan period and, as the bar passes the middle
// of each column, flashes the column and makes the ship fire its pattern.
// The run's pause, Stop (support-package waves, the wave-exit portal) and the
// laser skill hold it. The sweep's rules are in ScanSweep.
#include <string>

#include "combat/pulse/ScanSweep.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}
class PulseTableControlDot;

class DotScanRun : public eng::Behaviour<DotScanRun> {
public:
    eng::Handle<PulseTableControlDot> pulseTableControlDot;
    bool tutorial = false;  // the tutorial's scanner stays still until cleared
    bool allowRun = false;
    bool isShootingLaser = false;
    ScanSweep sweep;  // scannerTime, lastScan, playerModifier, scannerDuration, ...
    eng::Handle<eng::GameObject> dotScan;  // the visible bar
    eng::Vector3 basePosition;
    float repeatPulseDuration = 0.0f;
    // Raised after each column's volley, with the column and its pattern (for
    // the drones, tests and the log); the ship's own shot is called directly.
    eng::Event<int, const std::string&> OnPlayGroup;

    void Start() override;
    void Update() override;
    void PlayGroup(int column);
    void DegreaseScanTime(float percent);
    // Holds the sweep for 5 s of the laser (a laser that ends sooner clears isShootingLaser).
    void PlayerShootingLaser();
    void Stop();

    // True while the sweep advances this frame.
    bool Running() const;

private:
    eng::Routine LaserHold();
    void PlaceBar();
};
