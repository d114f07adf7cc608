#pragma once
// The "TutorialOld" scene: the first-launch tutorial. It is the run's own
// scene (the sections of scenes/gameplay/) with the run's components in
// tutorial mode, plus the tutorial's hints and its script, TutorialPlayOld.
//
// Extension points: a tutorial section is `void AddSomething(TutorialBuild&)`
// in its own file under scenes/tutorial/, listed once in BuildTutorialOld
// (TutorialOldScene.cpp); it runs after the run's sections.
#include <array>

#include "engine/core/Math.h"

#include "scenes/gameplay/GamePlayScene.h"

class TutorialPlayOld;

namespace scenes {

struct TutorialBuild {
    GamePlayBuild run;
    eng::GameObject* ui = nullptr;  // "TutorialUI": the explanation panel, above the table overlay
    TutorialPlayOld* script = nullptr;
    std::array<eng::GameObject*, 2> controlSets{};  // "ControlLeft", "ControlRight"
};

// The eight guided taps of the pulse-table step, in order: two columns of
// four, the strongest volley the first nodes can make.
constexpr std::array<int, 8> kGuidedSlots{0, 8, 16, 24, 1, 9, 17, 25};

// ---- sections, in build order (each in its own file)
void AddTutorialMode(TutorialBuild& b);       // the run's components in tutorial mode
void AddTutorialScript(TutorialBuild& b);     // TutorialPlayOld and its bindings to the run
void AddTutorialHints(TutorialBuild& b);      // steering, skill, release and table hints per side
void AddTutorialTableStep(TutorialBuild& b);  // the guided buttons' hands, continue, the panel with OK

// Builds the scene (registered as "TutorialOld" by RegisterAll).
void BuildTutorialOld();

// A pointing hand with a short caption, as every hint of the tutorial shows
// it: the hand's fingertip at the object's origin (below the caption when
// `captionBelow`), bobbing on real time so it moves while the game is stopped.
eng::GameObject* NewHint(const char* name, eng::GameObject* parent, const char* caption, bool captionBelow,
                         float handAngle = 0.0f);
// Moves a hint's caption to a point of the hint's own space.
void PlaceCaption(eng::GameObject* hint, eng::Vector2 at);
// A pulsing ring that marks the control a hint names; a rounded frame for a
// button that is not round.
eng::GameObject* NewHighlight(eng::GameObject* parent, float diameter);
eng::GameObject* NewFrameHighlight(eng::GameObject* parent, eng::Vector2 size);

}  // namespace scenes
