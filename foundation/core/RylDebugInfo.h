#pragma once
// A frames-per-second readout, refreshed about once a second of real time.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

class RylDebugInfo : public eng::Behaviour<RylDebugInfo> {
public:
    static constexpr float INTERVAL_SEC = 1.0f;

    eng::Handle<eng::Label> fpsText;
    float lastUpdateTime = 0.0f;  // real seconds since start-up
    int frame = 0;

    void Start() override;
    void Update() override;
    void RemapReferences(const eng::CloneMap& map) override { fpsText.Remap(map); }
};
