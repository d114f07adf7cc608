#pragma once
// Scales a sprite once so that it covers the main camera's view exactly.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
}

class BgAutoScaleFit : public eng::Behaviour<BgAutoScaleFit> {
public:
    eng::Handle<eng::SpriteRenderer> sr;

    // The x and y scale for a camera of half height h on a screen of the given
    // pixels, from the sprite's size at scale 1 (a sprite already scaled must
    // not be divided by its scaled size, or it ends too small). A sprite of no
    // size keeps scale 1 on that axis.
    static eng::Vector2 FitScale(float h, float screenWidth, float screenHeight, eng::Vector2 unscaledSize);

    void Start() override;
    void RemapReferences(const eng::CloneMap& map) override;
};
