#pragma once
// Whether the game's window is hidden or minimised. The app loop reports the
// window's state here; the social service's hide callback is driven from it.
// Main thread only.
#include "engine/core/Event.h"

namespace services {

class AppVisibility {
public:
    // Raises Changed only when the state really changes.
    static void SetHidden(bool hidden);
    static bool IsHidden();
    // Carries the new hidden state.
    static eng::Event<bool>& Changed();
};

}  // namespace services
