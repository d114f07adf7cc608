#pragma once
// The boot scene's start: after 1 s it loads the first real scene, the
// first-launch tutorial "TutorialOld" while the tutorial has not been played,
// "GameMenu" otherwise, and shows the load progress on `fill`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiSprite.h"

class LoadingStartScene : public eng::Behaviour<LoadingStartScene> {
public:
    eng::Handle<eng::UiSprite> fill;

    static constexpr float kWaitSeconds = 1.0f;

    void Start() override;
    // Runs the boot load routine for the scene (bindable to a button).
    void LoadLevel(const std::string& sceneName);
    // "TutorialOld" or "GameMenu", from the saved tutorial flag.
    static std::string FirstScene();

    void RemapReferences(const eng::CloneMap& map) override { fill.Remap(map); }

private:
    eng::Routine LoadRoutine(std::string sceneName);
};
