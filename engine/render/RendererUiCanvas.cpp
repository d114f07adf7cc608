/*
 * Turns UI draw requests given in reference space into window-pixel calls on the renderer.
 * Rectangles go through ToWindow first and are worked on in window pixels from there, while radii,
 * rims and nine-slice borders use the single uniformScale. Nested clips live in a stack of window
 * rectangles, each already cut down to the one beneath it, so the top entry alone is the clip in
 * force. BeginFrame and EndFrame bracket the drawing and empty that stack.
 */
#include "engine/render/RendererUiCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteBook.h"
#include "engine/render/Text.h"
#include "engine/ui/UiScreen.h"

namespace eng {

// Dropping leftover entries keeps a PushClip without its PopClip from cutting into the next frame.
void RendererUiCanvas::BeginFrame() {
    clips_.clear();
    r_.SetClip(nullptr);
}

void RendererUiCanvas::EndFrame() {
    clips_.clear();
    r_.SetClip(nullptr);
}

PixelRect RendererUiCanvas::ToWindow(const UiRect& r) const {
    UiRect w = UiScreen::ReferenceToWindow(r, {static_cast<float>(r_.width()), static_cast<float>(r_.height())});
    return {w.x, w.y, w.w, w.h};
}

// One factor for both axes, so a round corner stays round when the window scales x and y
// differently.
float RendererUiCanvas::uniformScale() const {
    return UiScreen::Scale({static_cast<float>(r_.width()), static_cast<float>(r_.height())});
}

void RendererUiCanvas::DrawSprite(const UiSpriteDraw& d) {
    // Tested before the lookup, so an invisible sprite is neither painted nor uploaded.
    if (d.color.a <= 0 || d.fillAmount <= 0) return;
    const Sprite* s = SpriteBook::Find(d.sprite);
    if (!s) return;
    SDL_Texture* tex = r_.TextureOf(*s);
    if (!tex) return;
    PixelRect dst = ToWindow(d.rect);
    const float iw = static_cast<float>(s->image.width), ih = static_cast<float>(s->image.height);
    const float fill = std::min(1.0f, d.fillAmount);
    // Whole turns count as unrotated: 720 leaves 0 and can take the plain rectangle path.
    const bool rotated = std::fabs(std::fmod(d.rotation, 360.0f)) > 0.01f;

    if (!rotated && d.fill != FillDirection::Radial) {
        if (fill >= 1.0f) {
            r_.BlitSprite(*s, dst, d.color, uniformScale());
            return;
        }
        if (s->sliced()) {
            // A sliced bar shrinks whole, keeping its rounded ends.
            PixelRect part = dst;
            if (d.fill == FillDirection::Horizontal) {
                part.w = dst.w * fill;
                if (d.fillFromEnd) part.x = dst.x + dst.w - part.w;
            } else {
                part.h = dst.h * fill;
                // Window y runs down, so a bar growing from the bottom moves its top edge: y 100,
                // height 80 and fill 0.25 give height 20 at y 160.
                if (!d.fillFromEnd) part.y = dst.y + dst.h - part.h;
            }
            r_.BlitSprite(*s, part, d.color, uniformScale());
            return;
        }
        // Source and destination are cut by the same fraction, so the image is uncovered rather
        // than squeezed. For a 64 pixel wide image in a 200 pixel wide rectangle at x 100, fill
        // 0.25 from the end puts columns 48 to 64 on x 250 to 300.
        PixelRect src{0, 0, iw, ih}, part = dst;
        if (d.fill == FillDirection::Horizontal) {
            src.w = iw * fill;
            part.w = dst.w * fill;
            if (d.fillFromEnd) {
                src.x = iw - src.w;
                part.x = dst.x + dst.w - part.w;
            }
        } else {  // vertical fills grow from the bottom unless from the end (top)
            src.h = ih * fill;
            part.h = dst.h * fill;
            if (!d.fillFromEnd) {
                src.y = ih - src.h;
                part.y = dst.y + dst.h - part.h;
            }
        }
        r_.Blit(tex, src, part, d.color, BlendMode::Alpha);
        return;
    }

    // Rotated or radial: triangles about the centre, uv 0..1.
    Vector2 c{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
    // The offset is scaled to pixels before it is rotated; rotating in uv space would skew a
    // rectangle that is not square.
    auto place = [&](Vector2 uv) {
        Vector2 off{(uv.x - 0.5f) * dst.w, (0.5f - uv.y) * dst.h};  // y up
        Vector2 p = Mathf::Rotate(off, d.rotation);
        return Vector2{c.x + p.x, c.y - p.y};
    };
    std::vector<Vector2> uv, xy;
    std::vector<int> idx;
    if (d.fill == FillDirection::Radial && fill < 1.0f) {
        // A fan from 12 o'clock, clockwise (counter-clockwise from the end).
        uv.push_back({0.5f, 0.5f});
        // Steps grow with the angle: half a circle takes 24 steps of 7.5 degrees, and a sliver
        // still gets two.
        const int steps = std::max(2, static_cast<int>(std::ceil(fill * 48)));
        for (int i = 0; i <= steps; ++i) {
            float a = fill * 2 * kPi * i / steps * (d.fillFromEnd ? -1.0f : 1.0f);
            // A point on the unit square's border in direction a.
            float dx = std::sin(a), dy = -std::cos(a);
            // Dividing by the larger component pushes the circle point out to the square: at 45
            // degrees both are about 0.707, which gives the corner uv (1, 0). The larger of the
            // two is at least 0.707, so m is never zero.
            float m = std::max(std::fabs(dx), std::fabs(dy));
            uv.push_back({0.5f + dx / m * 0.5f, 0.5f + dy / m * 0.5f});
        }
        // Vertex 0 is the centre and 1 to steps + 1 lie on the border, so the last index used is
        // the last vertex pushed.
        for (int i = 1; i <= steps; ++i) idx.insert(idx.end(), {0, i, i + 1});
    } else if (d.fill == FillDirection::Horizontal && fill < 1.0f) {
        float u0 = d.fillFromEnd ? 1 - fill : 0, u1 = d.fillFromEnd ? 1 : fill;
        uv = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        idx = {0, 1, 2, 0, 2, 3};
    } else if (d.fill == FillDirection::Vertical && fill < 1.0f) {
        float v0 = d.fillFromEnd ? 0 : 1 - fill, v1 = d.fillFromEnd ? fill : 1;
        uv = {{0, v0}, {1, v0}, {1, v1}, {0, v1}};
        idx = {0, 1, 2, 0, 2, 3};
    } else {
        // Reached by a rotated sprite at full fill and by a radial fill of 1, which needs no fan.
        uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        idx = {0, 1, 2, 0, 2, 3};
    }
    for (Vector2 t : uv) xy.push_back(place(t));
    r_.Triangles(tex, xy, uv, {d.color}, idx, BlendMode::Alpha);
}

void RendererUiCanvas::DrawText(const UiTextDraw& d) {
    if (d.text.empty() || d.color.a <= 0) return;
    PixelRect dst = ToWindow(d.rect);
    // Text that would come out under 6 pixels is not drawn rather than raised
    // to a readable size: a label scaling in with its button grows with it.
    const Vector2 window{static_cast<float>(r_.width()), static_cast<float>(r_.height())};
    const int px = static_cast<int>(std::lround(d.size * UiScreen::FitOf(window).span.y / UiScreen::kReferenceHeight));
    if (px < 6) return;
    // 0 means no wrapping, so a box narrower than one pixel is raised to 1 to keep wrapping on.
    int wrap = d.wrap ? std::max(1, static_cast<int>(dst.w)) : 0;
    const Renderer::TextTexture* t = r_.TextOf(d.text, px, d.bold, wrap, d.align);
    if (!t) return;
    float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    float x = d.align == TextAlign::Left     ? dst.x
              : d.align == TextAlign::Right  ? dst.x + dst.w - w
                                             : dst.x + (dst.w - w) * 0.5f;
    float y = dst.y + (dst.h - h) * 0.5f;
    // The texture is drawn at its own size, so a whole-pixel position keeps the glyphs from being
    // resampled and blurred.
    x = std::round(x);
    y = std::round(y);
    r_.Blit(t->texture, {0, 0, w, h}, {x, y, w, h}, d.color, BlendMode::Alpha);
}

void RendererUiCanvas::DrawPanel(const UiRect& rect, Color fill, Color rim, float radius, float rimWidth) {
    PixelRect dst = ToWindow(rect);
    if (dst.w <= 0 || dst.h <= 0) return;
    float k = uniformScale();
    // Capped at half the shorter side: radius 30 at scale 0.5 wants 15, but a 20 by 100 panel gets
    // 10.
    int rad = static_cast<int>(std::lround(std::min(radius * k, std::min(dst.w, dst.h) * 0.5f)));
    // A rim that was asked for keeps at least one pixel, however small the window; only a width of
    // zero or less removes it.
    int rw = rimWidth > 0 ? std::max(1, static_cast<int>(std::lround(rimWidth * k))) : 0;
    const Renderer::PanelTextures& p = r_.PanelOf(rad, rw);
    auto nine = [&](SDL_Texture* tex, Color c) {
        if (!tex || c.a <= 0) return;
        const float S = static_cast<float>(p.size), C = static_cast<float>(p.corner);
        // Corner cells shrink to half the panel at most, so the left and right (or top and bottom)
        // slices meet instead of crossing.
        float cw = std::min(C, dst.w * 0.5f), ch = std::min(C, dst.h * 0.5f);
        float sx[4] = {0, C, S - C, S}, sy[4] = {0, C, S - C, S};
        float dx[4] = {dst.x, dst.x + cw, dst.x + dst.w - cw, dst.x + dst.w};
        float dy[4] = {dst.y, dst.y + ch, dst.y + dst.h - ch, dst.y + dst.h};
        r_.BlitSlices(tex, sx, sy, dx, dy, c);
    };
    nine(p.fill, fill);
    if (rw > 0) nine(p.rim, rim);
}

void RendererUiCanvas::PushClip(const UiRect& r) {
    PixelRect w = ToWindow(r);
    if (!clips_.empty()) {
        const PixelRect& o = clips_.back();
        float x0 = std::max(w.x, o.x), y0 = std::max(w.y, o.y);
        float x1 = std::min(w.x + w.w, o.x + o.w), y1 = std::min(w.y + w.h, o.y + o.h);
        // Rectangles that do not overlap give zero size, never a negative one, and are still
        // pushed so that the matching PopClip stays in step.
        w = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(w);
    r_.SetClip(&clips_.back());
}

void RendererUiCanvas::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    r_.SetClip(clips_.empty() ? nullptr : &clips_.back());
}

Vector2 RendererUiCanvas::MeasureText(const std::string& text, float size, bool bold) {
    // Measured at the window's pixel size, reported in reference pixels.
    const UiScreen::Fit f = UiScreen::FitOf({static_cast<float>(r_.width()), static_cast<float>(r_.height())});
    const float sx = f.span.x / UiScreen::kReferenceWidth, sy = f.span.y / UiScreen::kReferenceHeight;
    // The floor of 6 gives very small text a measurable size, although DrawText skips it below
    // that.
    int px = std::max(6, static_cast<int>(std::lround(size * sy)));
    Vector2 m = Text::Measure(text, px, bold);
    return {m.x / sx, m.y / sy};
}

}  // namespace eng
