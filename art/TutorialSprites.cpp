// The tutorial's pointing hand: a white glove pointing up, its fingertip at
// the top centre of the sprite, with a dark rim so it reads on any backdrop.
#include <vector>

#include "art/Pen.h"
#include "art/Sprites.h"

namespace art {
namespace {

eng::Sprite Hand() {
    Pen p(128, 56);
    const Color glove = Color::white(), shade = Color::Hex(0xDCE3FF), rim = Color::Hex(0x141A3A);
    const std::vector<Path> parts{
        Box(-0.17f, -0.1f, 0.17f, 1.08f, 0.17f),    // the pointing finger
        Box(-0.52f, -1.02f, 0.6f, 0.24f, 0.3f),     // the palm and the folded fingers
        Box(-0.78f, -0.66f, -0.36f, -0.02f, 0.21f),  // the thumb
        Box(-0.4f, -1.14f, 0.48f, -0.86f, 0.1f),     // the cuff
    };
    p.Body(parts, p.Linear({0, 1}, glove, {0, -1}, shade), rim, 3.0f);
    for (float y : {0.02f, -0.3f, -0.62f}) p.Stroke({{0.2f, y}, {0.56f, y}}, 2.5f, rim.WithAlpha(0.55f), false);
    return p.Done(6, Palette::kStar, 0.8f);
}

}  // namespace

void RegisterTutorialSprites() { eng::SpriteBook::Register("tutorial_hand", Hand); }

}  // namespace art
