#pragma once
// Pooled one-shot effect templates shared by the run's sections (muzzle flashes,
// impact bursts): an additive sprite that hands itself back when its time is up.
#include <string>

#include "engine/core/GameObject.h"

namespace scenes {

eng::GameObject* EffectTemplate(const std::string& name, const std::string& sprite, eng::Color c, float scale);

struct BurstLook {
    int count;
    float speedMin, speedMax;
    float lifeMax;   // seconds; the shortest spark lives 0.15 s
    float sizeMax;   // world units; the smallest spark is 0.12
};

// A ring with a burst of sparks, for impacts.
eng::GameObject* BurstTemplate(const std::string& name, eng::Color c, float scale, const BurstLook& look);

}  // namespace scenes
