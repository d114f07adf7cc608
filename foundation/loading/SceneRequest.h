#pragma once
// The one rule both scene loaders apply before they start: a request while a
// load is under way is ignored, an unknown scene changes nothing; both logged.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

inline bool AcceptSceneRequest(const std::string& who, const std::string& sceneName, bool busy) {
    if (busy) {
        eng::Log::Warning(who + ": '" + sceneName + "' asked for while another scene is loading; ignored");
        return false;
    }
    if (!eng::World::Current()->HasScene(sceneName)) {
        eng::Log::Error(who + ": unknown scene '" + sceneName + "'; staying here");
        return false;
    }
    return true;
}
