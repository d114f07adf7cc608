#include "scenes/tutorial/TutorialOldScene.h"

namespace scenes {
namespace {

// After the run's sections, in build order.
constexpr void (*kTutorialSections[])(TutorialBuild&) = {
    AddTutorialMode,
    AddTutorialScript,  // before the hints: they fill its fields
    AddTutorialHints,
    AddTutorialTableStep,
};

}  // namespace

void BuildTutorialOld() {
    TutorialBuild b;
    BuildRunSections(b.run);
    for (auto add : kTutorialSections) add(b);
}

}  // namespace scenes
