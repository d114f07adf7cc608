#pragma once
// Draws a sprite of the sprite book at its object's world position, rotation
// and scale, tinted by color (alpha included). Colour and alpha tweens drive color.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteBook.h"
#include "engine/core/TweenTarget.h"

namespace eng {

class SpriteRenderer : public Behaviour<SpriteRenderer>, public Drawable, public TweenColorTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;  // a sprite book name; empty draws nothing
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // The sprite's size in world units at scale 1 (zero when unknown).
    Vector2 size() const;
    // The world-space box of the drawn sprite (rotation widens it).
    Bounds bounds() const;
    bool isVisible() const;  // in the main camera's view

    void Draw(RenderContext& ctx) override;
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

private:
    SpriteLookup lookup_;
};

}  // namespace eng
