#pragma once
// Named sprites. The art layer registers a painter per name; the image is
// painted on the CPU the first time it is asked for and kept. Renderers upload
// it to a texture of their own.
#include <cstdint>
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
    // Bumped by every registration (a replaced sprite is freed), read without a lock.
    static uint64_t Generation();
};

// A component's remembered lookup, so drawing every frame neither locks the
// book nor searches it: it asks again only when the name or the book changed.
// A copy starts empty.
class SpriteLookup {
public:
    SpriteLookup() = default;
    SpriteLookup(const SpriteLookup&) {}
    SpriteLookup& operator=(const SpriteLookup&) { return *this; }
    const Sprite* Get(const std::string& name) const {
        const uint64_t gen = SpriteBook::Generation();
        if (!sprite_ || gen != gen_ || name != name_) {
            sprite_ = SpriteBook::Find(name);
            name_ = name;
            gen_ = gen;
        }
        return sprite_;
    }

private:
    mutable const Sprite* sprite_ = nullptr;
    mutable std::string name_;
    mutable uint64_t gen_ = 0;
};

}  // namespace eng
