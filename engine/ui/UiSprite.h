#pragma once
// A sprite of the sprite book drawn in a widget's rectangle, tinted by the
// widget's colour, with a fill amount for bars and round timers.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class UiSprite : public UiBehaviour<UiSprite> {
public:
    UiSprite() = default;
    explicit UiSprite(std::string sprite, Vector2 size_ = {100, 100}) : spriteName(std::move(sprite)) {
        size = size_;
    }

    std::string spriteName;
    float fillAmount = 1;  // 0..1
    FillDirection fillDirection = FillDirection::Horizontal;
    bool fillFromEnd = false;  // fill from the right / top / the other way round

    void SetSprite(std::string name) { spriteName = std::move(name); }
    void SetFillAmount(float f) { fillAmount = Mathf::Clamp01(f); }

    void DrawTo(UiCanvas& canvas, const UiRect& rect, float rotation, float alpha,
                Vector2 scale) override;
};

// A rounded panel shape drawn by the renderer itself (backgrounds, frames).
class UiFrame : public UiBehaviour<UiFrame> {
public:
    UiFrame() = default;
    UiFrame(Vector2 size_, Color fill_, Color rim_ = Color::clear(), float radius_ = 24, float rimWidth_ = 0)
        : fill(fill_), rim(rim_), radius(radius_), rimWidth(rimWidth_) {
        size = size_;
    }

    Color fill{0.1f, 0.12f, 0.2f, 0.9f};
    Color rim = Color::clear();
    float radius = 24;
    float rimWidth = 0;

    void DrawTo(UiCanvas& canvas, const UiRect& rect, float rotation, float alpha,
                Vector2 scale) override;
};

}  // namespace eng
