// The tutorial's hints, in the tutorial's look: a pointing hand with a
// caption, and a ring that marks the control a hint names (scenes/Hints.h).
#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "scenes/Hints.h"
#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {
namespace {
constexpr int kPanelDepth = 5;  // above the HUD's panels, below the pause panel
}  // namespace

eng::GameObject* NewHint(const char* name, eng::GameObject* parent, const char* caption, bool captionBelow,
                         float handAngle) {
    const HintLook look = TutorialHintLook();
    eng::GameObject* hint = eng::NewObject(name, parent);
    // Its own panel, so it draws over the HUD pieces that fade on panels of theirs.
    hint->AddComponent<eng::Panel>()->depth = kPanelDepth;
    HintHand(hint, {}, handAngle, look);
    // Clear of the hand whichever way it points.
    if (caption && *caption)
        HintCaption(hint, {0, captionBelow ? -look.hand - 70.0f : look.hand + 40.0f}, caption, look);
    return hint;
}

void PlaceCaption(eng::GameObject* hint, eng::Vector2 at) {
    if (eng::Transform* t = hint ? hint->transform().Find("Text") : nullptr) t->localPosition = {at.x, at.y, 0};
}

eng::GameObject* NewFrameHighlight(eng::GameObject* parent, eng::Vector2 size) {
    return HintRing("Highlight", parent, size, size.y * 0.5f, TutorialHintLook())->gameObject();
}

eng::GameObject* NewHighlight(eng::GameObject* parent, float diameter) {
    return HintRoundRing("Highlight", parent, diameter, TutorialHintLook())->gameObject();
}

}  // namespace scenes
