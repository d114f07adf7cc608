#pragma once
// The deep-space backdrop: a vertical gradient from the chapter's tint to
// near-black, a few faint nebula blooms, and three depths of twinkling stars
// that drift with parallax as the camera moves (and scroll when speed is set).
#include <cstdint>
#include <string>
#include <vector>

#include "art/Palette.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace art {

class Starfield : public eng::Behaviour<Starfield>, public eng::Drawable {
public:
    Starfield() {
        sortingLayerName = "Background";
        sortingOrder = -1000;
    }
    eng::Color tint = Palette::kChapter[0];
    float scrollSpeed = 0.3f;  // world units per second at the nearest depth, downwards
    int starsPerDepth = 70;
    uint32_t seed = 7;

    // The sprite name of the painted gradient and nebula for a tint (registered on first use).
    static std::string BackdropFor(eng::Color tint);

    void Update() override;
    void Draw(eng::RenderContext& ctx) override;

private:
    float scroll_ = 0;
    float time_ = 0;
};

}  // namespace art
