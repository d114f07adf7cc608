/*
 * Counts frames and, once at least a second of real time has passed, shows their average rate as a
 * truncated whole number: 90 frames over 1.5 s read 60.
 */
#include "foundation/core/RylDebugInfo.h"

#include <string>

#include "engine/core/World.h"

void RylDebugInfo::Start() { lastUpdateTime = eng::Time::realtimeSinceStartup(); }

void RylDebugInfo::Update() {
    ++frame;
    const float now = eng::Time::realtimeSinceStartup();
    const float elapsed = now - lastUpdateTime;
    if (elapsed < INTERVAL_SEC) return;
    if (eng::Label* l = fpsText.Get()) l->SetText(std::to_string(static_cast<int>(frame / elapsed)));
    lastUpdateTime = now;
    frame = 0;
}
