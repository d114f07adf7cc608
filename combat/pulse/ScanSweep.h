#pragma once
// The scanner's clock without a scene: one sweep of the table per scan period,
// column n firing at playerModifier * period * (n + 0.5) / numNodes, at most
// one column per frame, the remainder of a finished sweep carried over.
struct ScanSweep {
    // The shortest period allowed: 8 frames at 60 fps. Below it the sweep
    // would divide by zero or fire the first column every frame.
    static constexpr float kMinPeriod = 8.0f / 60.0f;

    float scannerTime = 0.0f;  // seconds into the current sweep
    int lastScan = 0;          // next column to fire, 0..numNodes
    float playerModifier = 1.0f;
    float scannerDuration = 7.0f;
    float baseScannerDuration = 7.0f;
    int numNodes = 8;

    // The period in use: scannerDuration, never below the floor.
    float Period() const { return scannerDuration < kMinPeriod ? kMinPeriod : scannerDuration; }
    // Advances by dt seconds; the column that fires in this frame, or -1.
    int Advance(float dt);
    // The bar's x across the 500 units of the table, -250 at the start.
    float BarX() const { return scannerTime / Period() * 500.0f - 250.0f; }
    // Shortens the period by a share of the base period, down to the floor.
    void DegreaseScanTime(float percent);
    void Stop() {
        scannerTime = 0.0f;
        lastScan = 0;
    }
};
