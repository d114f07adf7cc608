/*
 * Turns a widget's stored look into a single canvas call, using the final alpha handed in by the
 * caller.
 */
#include "engine/ui/UiSprite.h"

namespace eng {

void UiSprite::DrawTo(UiCanvas& canvas, const UiRect& rect, float rotation, float alpha,
                      Vector2 /*scale*/) {
    if (spriteName.empty() || fillAmount <= 0) return;
    UiSpriteDraw d;
    d.sprite = spriteName;
    d.rect = rect;
    d.rotation = rotation;
    d.color = color.WithAlpha(alpha);
    d.fillAmount = Mathf::Clamp01(fillAmount);
    d.fill = fillDirection;
    d.fillFromEnd = fillFromEnd;
    canvas.DrawSprite(d);
}

void UiFrame::DrawTo(UiCanvas& canvas, const UiRect& rect, float /*rotation*/, float alpha,
                     Vector2 scale) {
    // color.a is left out because the alpha passed in already includes it; multiplying again would
    // fade the frame twice.
    auto tint = [&](Color c) {
        return Color{c.r * color.r, c.g * color.g, c.b * color.b, c.a * alpha};
    };
    // At scale (2, 0.5) a radius of 24 becomes 12; fabs keeps mirrored widgets positive.
    float s = std::min(std::fabs(scale.x), std::fabs(scale.y));
    canvas.DrawPanel(rect, tint(fill), tint(rim), radius * s, rimWidth * s);
}

}  // namespace eng
