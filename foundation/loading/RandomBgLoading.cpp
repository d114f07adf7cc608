/*
 * Picks a fresh sprite name on each enable; the draw does not exclude the previous picture, so it
 * may repeat.
 */
#include "foundation/loading/RandomBgLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

void RandomBgLoading::OnEnable() {
    eng::UiSprite* image = bgUI.Get();
    if (!image) return;
    if (bg.empty()) {  // nothing to pick from: keep the picture it has
        eng::Log::Warning("RandomBgLoading: no pictures on '" + gameObject()->name + "'");
        return;
    }
    // The upper bound is exclusive, so size() is a valid limit: 3 pictures give indices 0 to 2.
    image->SetSprite(bg[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(bg.size())))]);
}
