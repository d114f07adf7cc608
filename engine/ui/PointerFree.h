#pragma once
// Marks a UI subtree that never takes or blocks a press: no press handler,
// no scroll view and no pointer-blocking widget in it. A press's walk skips
// it (a HUD of many widgets); drawing and WidgetAt still see
// every widget in it. Skipped only while nothing above it handles presses.
#include "engine/core/Component.h"

namespace eng {

class PointerFree : public Behaviour<PointerFree> {};

}  // namespace eng
