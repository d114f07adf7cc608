#pragma once
// Named sprites. The art layer registers a painter per name; the image is
// painted on the CPU the first time it is asked for and kept. Renderers upload
// it to a texture of their own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"

namespace eng {

// World sprites are this many image pixels per world unit.
constexpr float kPixelsPerUnit = 100.0f;

struct Sprite {
    std::string name;
    Image image;
    Vector2 pivot{0.5f, 0.5f};   // fraction of the image, from the top-left
    float pixelsPerUnit = kPixelsPerUnit;
    // Nine-slice borders in image pixels (left, top, right, bottom); zero = stretch.
    int border[4] = {0, 0, 0, 0};
    uint64_t serial = 0;         // unique per painted sprite, for texture caches
    bool sliced() const { return border[0] || border[1] || border[2] || border[3]; }
    Vector2 worldSize() const { return {image.width / pixelsPerUnit, image.height / pixelsPerUnit}; }
};

class SpriteBook {
public:
    using Painter = std::function<Sprite()>;
    // A later registration of the same name replaces the earlier one.
    static void Register(const std::string& name, Painter painter);
    static bool Has(const std::string& name);
    // The painted sprite, or nullptr (logged once per name) when none is registered.
    static const Sprite* Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace eng
