#pragma once
// A display-only scan bar, moved by a position tween: it carries the scanner
// mastery and the repeated-pulse period but fires nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class TweenPosition;
}

class DotScan : public eng::Behaviour<DotScan> {
public:
    eng::Handle<eng::TweenPosition> dotScanTweenPosition;
    float baseDuration = 7.0f;
    float duration = 7.0f;
    bool allow = false;  // the bar runs
    float repeatPulseDuration = 0.0f;

    void Start() override;
    void Update() override;
    // 0 rewinds and stops the tween, 1 stops it, 2 runs it with `duration`.
    void ChangeDuration(int caseId);

    // The duration for this frame: the repeated-pulse period while skill 29 is
    // held and all columns are alike, the base otherwise; never below the floor.
    static float DurationFor(float baseDuration, float repeatPulseDuration, bool repeatedPulse, bool allAlike);
};
