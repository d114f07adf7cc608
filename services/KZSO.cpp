#include "services/KZSO.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

// Hands url to the platform; an empty one is logged without being tried.
bool KZSO::OpenStorePage() {
    if (url.empty() || !eng::Platform::OpenURL(url)) {
        eng::Log::Warning("store page could not be opened: '" + url + "'");
        return false;
    }
    return true;
}
