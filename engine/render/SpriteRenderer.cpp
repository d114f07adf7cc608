/*
 * Places one named sprite in the world: its size, world box, visibility test and draw call all
 * start from the same cached lookup, and an unknown name yields a zero size, a point-sized box or
 * no drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteBook.h"

namespace eng {

Vector2 SpriteRenderer::size() const {
    const Sprite* s = lookup_.Get(sprite);
    return s ? s->worldSize() : Vector2{};
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Sprite* sp = lookup_.Get(sprite);
    if (!sp) return {t.position(), {}};
    Vector3 sc = t.lossyScale();
    Vector2 sz = sp->worldSize();
    Vector2 half{std::fabs(sz.x * sc.x) * 0.5f, std::fabs(sz.y * sc.y) * 0.5f};
    // The pivot need not be the image's middle (trimmed art): offset the box to it.
    Vector2 off{(0.5f - sp->pivot.x) * sz.x * sc.x, (sp->pivot.y - 0.5f) * sz.y * sc.y};
    // Mirroring happens about the pivot, so the offset changes sign while the half size stays.
    if (flipX) off.x = -off.x;
    if (flipY) off.y = -off.y;
    float r = t.rotation() * kDeg2Rad;
    float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    // The offset turns with the object; the half sizes take the box around the turned rectangle:
    // half 2 by 1 at 90 degrees becomes 1 by 2.
    return {Vector2(t.position()) + Mathf::Rotate(off, t.rotation()), {half.x * c + half.y * s, half.x * s + half.y * c}};
}

bool SpriteRenderer::isVisible() const {
    Camera* cam = Camera::main();
    return CameraView::Of(cam).View().Intersects(bounds());
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (color.a <= 0.0f) return;
    const Sprite* s = lookup_.Get(sprite);
    if (!s) return;
    const Transform& t = transform();
    Vector3 sc = t.lossyScale();
    ctx.DrawSprite(*s, t.position(), t.rotation(), {sc.x, sc.y}, color, flipX, flipY, blend);
}

}  // namespace eng
