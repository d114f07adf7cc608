#pragma once
// A short lightning line between two points: the thunder element's chain and
// the ability effects draw it. It goes back to its pool (or is destroyed)
// after timeToDisappear seconds.
//
//   ThunderLine::Create(from, to, 0.2f);
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class LightningBolt;
}

class ThunderLine : public eng::Behaviour<ThunderLine> {
public:
    eng::Handle<eng::LightningBolt> lineRenderer;  // on the same object
    float timeCount = 0.0f;
    float timeToDisappear = 0.5f;

    void OnEnable() override;
    void Update() override;
    void Setup(eng::Vector3 start, eng::Vector3 end);

    // The run controller's thunderLinePrefab from the pool at `start`, drawn
    // to `end`; life < 0 keeps the template's. nullptr without a template.
    static ThunderLine* Create(eng::Vector3 start, eng::Vector3 end, float life = -1.0f);

    void RemapReferences(const eng::CloneMap& map) override;
};
