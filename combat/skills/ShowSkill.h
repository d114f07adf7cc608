#pragma once
// The floating announcement of a skill taken or a support package, shown
// once the run is not paused, then faded out.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {
class GameObject;
}

class ShowSkill : public eng::Behaviour<ShowSkill> {
public:
    static inline eng::Handle<ShowSkill> Instance;

    eng::Handle<eng::GameObject> sampleLabel;  // a template with a Label and a TweenAlpha
    float duration = 0.5f;                     // the fade
    float fontSize = 40;
    float timeToFade = 2;

    void Awake() override;
    void OnDestroy() override;

    void Show(int id, bool isSupportPackage);
    static std::string GetSkillName(int id);
    static std::string GetSkillBySupportShip(int index);

private:
    eng::Routine ShowCoroutine(std::string text);
};
