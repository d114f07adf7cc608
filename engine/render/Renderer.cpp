/*
 * Draws a world's drawables and the UI with an SDL renderer, on a window or, failing that, an
 * off-screen surface. DrawFrame takes the view from the main camera, clears, gathers the drawables
 * once, then draws the world pass, the UI and the UI-layer pass, in that order. Drawables call
 * back into the primitives, which turn world units into pixels through view_ and end in Blit or
 * Triangles. Sprite, text, panel and gradient textures are made on first use and cached; they
 * belong to the SDL renderer, so they must go before it does.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererUiCanvas.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteBook.h"
#include "engine/render/Text.h"
#include "engine/ui/Ui.h"

namespace eng {
namespace {
// The renderer built last. The destructor clears it only if it still points to the one being
// destroyed, so an older renderer's end does not unset a newer one.
Renderer* gCurrent = nullptr;

SDL_Color ToSdl(Color c) {
    // Clamped before scaling, since a colour above 1 would wrap in a byte: 1.5 gives 255, and 0.5
    // gives 127.5, rounded to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
SDL_BlendMode ToSdl(BlendMode m) {
    return m == BlendMode::Additive ? SDL_BLENDMODE_ADD : m == BlendMode::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}
// A gradient's cache key. It is taken after rounding to bytes, so two colours that would draw
// alike share one texture.
uint32_t Packed(Color c) {
    SDL_Color s = ToSdl(c);
    return (uint32_t(s.r) << 24) | (uint32_t(s.g) << 16) | (uint32_t(s.b) << 8) | s.a;
}

// White throughout with only alpha varying, so a colour mod can tint it. Alpha falls as the square
// of the distance from the rim: about 244 at the four middle pixels and 0 from the inscribed
// circle outwards.
Image SoftDotImage() {
    const int n = 64;
    Image img{n, n, std::vector<uint8_t>(n * n * 4, 255)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Sampled at pixel centres, over -1 to 1, which keeps the dot symmetric: columns 31
            // and 32 give -1/64 and +1/64.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            float a = (1 - d) * (1 - d);
            img.rgba[(y * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    return img;
}

// Alpha runs across the width and is the same in both rows. A tent, 0 at the edges and 1 in the
// middle, is eased by a smoothstep, so the strip has no visible crease along its centre.
Image SoftLineImage() {
    const int n = 32;
    Image img{n, 2, std::vector<uint8_t>(n * 2 * 4, 255)};
    for (int x = 0; x < n; ++x) {
        float u = (x + 0.5f) / n;
        float a = 1 - std::fabs(2 * u - 1);
        a = a * a * (3 - 2 * a);
        for (int y = 0; y < 2; ++y) img.rgba[(y * n + x) * 4 + 3] = static_cast<uint8_t>(std::lround(a * 255));
    }
    return img;
}
}  // namespace

Renderer* Renderer::Current() { return gCurrent; }

// Falls back step by step: window, then software surface, then Null, where no SDL renderer exists
// and drawing calls return early. Sizes are at least 1, as a surface or view of no size could not
// be used.
Renderer::Renderer(World& world, RenderSettings s)
    : world_(world), mode_(s.mode), width_(std::max(1, s.width)), height_(std::max(1, s.height)) {
    // A failure in here sets mode_ to Software, which makes the next block run; the two must stay
    // in this order.
    if (mode_ == RenderMode::Window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("render: no video (") + SDL_GetError() + "); drawing off-screen");
            mode_ = RenderMode::Software;
        } else {
            // Stays set even if the window fails below, so the destructor still balances the
            // subsystem's start.
            videoInit_ = true;
            window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                       height_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
            if (window_) {
                renderer_ = SDL_CreateRenderer(window_, -1,
                                               SDL_RENDERER_ACCELERATED | (s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
                if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            }
            if (!renderer_) {
                Log::Error(std::string("render: cannot open a window (") + SDL_GetError() + "); drawing off-screen");
                // The error text is read above before this call, which might replace it. The
                // pointer is then nulled because DrawFrame and the destructor test it.
                if (window_) SDL_DestroyWindow(window_);
                window_ = nullptr;
                mode_ = RenderMode::Software;
            } else {
                SDL_RendererInfo info;
                if (SDL_GetRendererInfo(renderer_, &info) == 0) {
                    // Read back from the renderer, as a request for vsync may not be granted.
                    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
                    Log::Info(std::string("render: window with the ") + info.name + " renderer" +
                              (vsync_ ? ", vsync" : ""));
                }
            }
        }
    }
    if (mode_ == RenderMode::Software) {
        // The software renderer draws straight into this surface, so the surface must outlive it.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            Log::Error(std::string("render: no software renderer (") + SDL_GetError() + "); nothing is drawn");
            mode_ = RenderMode::Null;
        }
    }
    if (renderer_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // 64 bytes are 4 by 4 pixels of 4 bytes, all white: the texture for plain strips, coloured
        // by their vertices.
        white_ = Upload(Image{4, 4, std::vector<uint8_t>(64, 255)});
        dot_ = Upload(SoftDotImage());
        softLine_ = Upload(SoftLineImage());
        canvas_ = std::make_unique<RendererUiCanvas>(*this);
        RefreshSize();
    }
    // Needed in Null mode too, where RefreshSize returns before it reports any size.
    Screen::SetSize(width_, height_);
    view_.width = width_;
    view_.height = height_;
    world_.AddSystem(this);
    gCurrent = this;
}

// The order matters. The world lets go first, then the canvas, which refers to this renderer.
// Textures go before the SDL renderer, which would free them itself and leave these pointers
// dangling; the window and surface it draws to follow, and the video subsystem is last.
Renderer::~Renderer() {
    world_.RemoveSystem(this);
    if (gCurrent == this) gCurrent = nullptr;
    canvas_.reset();
    for (auto& [k, t] : sprites_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, p] : panels_) {
        if (p.fill) SDL_DestroyTexture(p.fill);
        if (p.rim) SDL_DestroyTexture(p.rim);
    }
    for (auto& [k, t] : gradients_)
        if (t) SDL_DestroyTexture(t);
    for (SDL_Texture* t : {white_, dot_, softLine_})
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failed query or a zero size keeps the last good size, so the width and height used by the view
// never become 0.
void Renderer::RefreshSize() {
    if (!renderer_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        width_ = w;
        height_ = h;
    }
    Screen::SetSize(width_, height_);
}

// The canvas is made only along with an SDL renderer, so this must not be called in Null mode.
UiCanvas& Renderer::uiCanvas() { return *canvas_; }

// Gives a texture the caller owns, or null with no renderer, an empty image or a failed creation.
// Expects tightly packed RGBA bytes, four for each pixel.
SDL_Texture* Renderer::Upload(const Image& img) {
    if (!renderer_ || img.empty()) return nullptr;
    // ARGB8888 is the software surface's own format, which gets SDL's fastest blenders.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) {
        Log::Error(std::string("render: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<Uint32> argb(static_cast<size_t>(img.width) * img.height);
    for (size_t i = 0; i < argb.size(); ++i) {
        const uint8_t* p = &img.rgba[i * 4];
        // Bytes 10 20 30 40 (hex, R G B A) become 0x40102030. Shifting into a whole word gives the
        // right format on either byte order.
        argb[i] = (Uint32(p[3]) << 24) | (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | Uint32(p[2]);
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Cached by name, with the serial telling when the picture behind the name has changed; the old
// texture is then destroyed and replaced. A failed upload leaves null in the entry, so the next
// call tries again.
SDL_Texture* Renderer::TextureOf(const Sprite& s) {
    auto& e = sprites_[s.name];
    if (e.texture && e.serial == s.serial) return e.texture;
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = Upload(s.image);
    e.serial = s.serial;
    return e.texture;
}

// ---------------------------------------------------------------- the frame

void Renderer::Render() {
    if (!renderer_) return;
    DrawFrame();
    Present();
}

void Renderer::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

// Leaves the frame unpresented, so that SaveScreenshot can read it back first.
void Renderer::DrawFrame() {
    if (!renderer_) return;
    // Also the clock by which cached texts age, so it must advance before anything is drawn.
    ++frame_;
    stats_ = {};
    if (window_) RefreshSize();
    Camera* cam = Camera::main();
    view_ = CameraView::Of(cam);
    // Set after the assignment above, which replaces the whole view.
    view_.width = width_;
    view_.height = height_;
    SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::Hex(0x070A1A));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // A clip left from the last frame's UI would otherwise cut this frame's world.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    GatherDrawables();
    DrawWorld(false);
    // The UI over the world: the given pass, or every widget tree of the current UI.
    Ui* ui = Ui::Current();
    // A given pass takes the place of the current UI; the two are never both drawn.
    if (uiPass_ || ui) {
        canvas_->BeginFrame();
        if (uiPass_) uiPass_(*canvas_);
        else ui->Draw(*canvas_);
        canvas_->EndFrame();
    }
    // Models shown inside the UI: the UI's camera has size 1 at the origin.
    view_.center = {};
    // view_ keeps this UI setting after the frame, until the next DrawFrame takes the camera's
    // again.
    view_.size = 1.0f;
    DrawWorld(true);
    // Comes after all drawing, when texts used in this frame already carry its number and cannot
    // be dropped.
    EvictText();
    stats_.textTextures = static_cast<int>(texts_.size());
}

// One walk over the objects for both passes.
void Renderer::GatherDrawables() {
    // Clearing keeps the lists' memory, so a steady scene gathers without allocating.
    for (DrawPass& p : passes_) p.gathered.clear();
    size_t seq = 0;
    world_.ForEachObject(false, [&](GameObject* g) {
        // Each object goes to exactly one pass by its layer. The sequence number runs on across
        // both and records the walk's order.
        DrawPass& pass = passes_[g->layer == kUiLayer ? 1 : 0];
        for (const auto& c : g->components()) {
            if (c->destroyed() || !c->enabled()) continue;
            if (auto* d = ComponentCast<Drawable>(c.get()))
                pass.gathered.push_back({d->sortingLayerIndex(), d->sortingOrder, seq++, d});
        }
    });
}

// Sorts only when the gathered list differs from the last one; otherwise the earlier order is
// drawn again.
void Renderer::DrawWorld(bool uiLayer) {
    DrawPass& pass = passes_[uiLayer ? 1 : 0];
    if (pass.gathered != pass.previous) {
        pass.sorted = pass.gathered;
        // Layer outranks order: layer 0, order 5 is drawn before layer 1, order -3. The sequence
        // number settles ties, since std::sort alone may reorder equals from one frame to the next
        // and make them flicker.
        std::sort(pass.sorted.begin(), pass.sorted.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        });
        // Keeps this list for the next comparison without a copy. The gathered list now holds the
        // older one, which the next gathering clears.
        pass.previous.swap(pass.gathered);
    }
    stats_.drawables += static_cast<int>(pass.sorted.size());
    for (auto& it : pass.sorted) it.d->Draw(*this);
}

// Must come before Present, after which the back buffer's contents are not defined. On failure the
// image has been resized but its pixels are not to be used.
bool Renderer::ReadPixels(Image& out) {
    if (!renderer_) return false;
    out.width = width_;
    out.height = height_;
    out.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    // RGBA32 means the bytes R, G, B, A in memory on any machine, which is the layout Image uses.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width_ * 4) != 0) {
        Log::Error(std::string("render: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Draws a fresh frame rather than reading the last, so the frame count advances, and a window
// shows that frame as well.
bool Renderer::SaveScreenshot(const std::string& path) {
    if (!renderer_) {
        Log::Error("render: no renderer, so no screenshot");
        return false;
    }
    DrawFrame();
    Image img;
    if (!ReadPixels(img)) return false;
    Present();
    // The surface borrows the image's pixels instead of copying them: the alpha written below
    // reaches the file, and the image must outlive the surface.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), img.width, img.height, 32,
                                                        img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Opaque: the frame has no meaningful alpha.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("render: cannot write " + path + ": " + IMG_GetError());
    else Log::Info("render: screenshot " + path);
    SDL_FreeSurface(s);
    return ok;
}

// ---------------------------------------------------------------- primitives

void Renderer::Blit(SDL_Texture* tex, const PixelRect& src, const PixelRect& dst, Color color, BlendMode blend) {
    // Empty targets are dropped here, so callers such as BlitSlices can pass slices of no width or
    // height.
    if (!tex || dst.w <= 0 || dst.h <= 0 || color.a <= 0) return;
    if (dst.x > width_ || dst.y > height_ || dst.x + dst.w < 0 || dst.y + dst.h < 0) return;
    SDL_Color c = ToSdl(color);
    // Tint, alpha and blend stay on the texture, which many draws share, so they are set every
    // time.
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_SetTextureBlendMode(tex, ToSdl(blend));
    // The source is whole pixels, at least one each way; the target keeps its fractions, so slow
    // movement stays smooth.
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), std::max(1, static_cast<int>(std::lround(src.w))),
               std::max(1, static_cast<int>(std::lround(src.h)))};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopyF(renderer_, tex, &s, &d);
    ++stats_.drawCalls;
}

// Positions are in pixels. Colours may be one for each vertex, a single one for all, or none for
// white; any other count uses the first. Vertices without a uv get 0, 0.
void Renderer::Triangles(SDL_Texture* tex, const std::vector<Vector2>& xy, const std::vector<Vector2>& uv,
                         const std::vector<Color>& colors, const std::vector<int>& indices, BlendMode blend) {
    if (xy.empty() || indices.empty()) return;
    std::vector<SDL_Vertex>& v = vertices_;
    v.resize(xy.size());
    for (size_t i = 0; i < xy.size(); ++i) {
        v[i].position = {xy[i].x, xy[i].y};
        v[i].color = ToSdl(colors.size() == xy.size() ? colors[i] : (colors.empty() ? Color::white() : colors[0]));
        v[i].tex_coord = i < uv.size() ? SDL_FPoint{uv[i].x, uv[i].y} : SDL_FPoint{0, 0};
    }
    if (tex) {
        // Undoes a tint that Blit may have left on the texture; here the vertices carry the
        // colour.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, ToSdl(blend));
    } else {
        // Without a texture SDL takes the blend from the renderer's own draw mode instead.
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++stats_.drawCalls;
}

void Renderer::DrawSprite(const Sprite& sprite, Vector2 position, float rotationDeg, Vector2 scale, Color color,
                          bool flipX, bool flipY, BlendMode blend) {
    if (!renderer_ || color.a <= 0) return;
    float k = view_.PixelsPerUnit();
    // A picture 64 pixels wide at 32 pixels per unit, scale 1 and 50 screen pixels per unit is 64
    // / 32 * 50 = 100 pixels wide.
    float w = sprite.image.width / sprite.pixelsPerUnit * scale.x * k;
    float h = sprite.image.height / sprite.pixelsPerUnit * scale.y * k;
    // A negative scale mirrors, so together with a flip it cancels out. The picture is mirrored
    // within its rectangle; the pivot keeps its place.
    if (w < 0) flipX = !flipX;
    if (h < 0) flipY = !flipY;
    w = std::fabs(w);
    h = std::fabs(h);
    if (w < 0.05f || h < 0.05f) return;
    Vector2 c = view_.WorldToScreen(position);
    float reach = w + h;  // generous: the pivot may be off-centre
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > width_ || c.y - reach > height_) return;
    // Fetched only after the size and screen tests, so a sprite out of view is not uploaded.
    SDL_Texture* tex = TextureOf(sprite);
    if (!tex) return;
    // Whole turns count as upright and can take the plain copy below instead of triangles.
    float rot = std::fmod(rotationDeg, 360.0f);
    bool upright = std::fabs(rot) < 0.01f;
    if (upright && !flipX && !flipY) {
        Blit(tex, {0, 0, static_cast<float>(sprite.image.width), static_cast<float>(sprite.image.height)},
             {c.x - sprite.pivot.x * w, c.y - sprite.pivot.y * h, w, h}, color, blend);
        return;
    }
    // Corners about the pivot, y up, then turned counter-clockwise.
    float l = -sprite.pivot.x * w, r = (1 - sprite.pivot.x) * w;
    // The pivot's y counts down from the top edge: with h 50 and pivot 0.2, the top lies 10 above
    // the pivot and the bottom 40 below.
    float t = sprite.pivot.y * h, b = -(1 - sprite.pivot.y) * h;
    Vector2 local[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    // Flipping swaps the texture coordinates and leaves the corners where they are.
    float u0 = flipX ? 1.f : 0.f, u1 = 1 - u0, v0 = flipY ? 1.f : 0.f, v1 = 1 - v0;
    std::vector<Vector2> xy(4), uv = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) {
        Vector2 p = upright ? local[i] : Mathf::Rotate(local[i], rot);
        // The corners have y up and the screen has y down, hence the minus.
        xy[static_cast<size_t>(i)] = {c.x + p.x, c.y - p.y};
    }
    Triangles(tex, xy, uv, {color}, {0, 1, 2, 0, 2, 3}, blend);
}

// Builds a ribbon with two vertices at each point, one on either side, and two triangles between
// neighbouring points. Fewer than two points draw nothing.
void Renderer::DrawStrip(const std::vector<StripPoint>& pts, BlendMode blend, bool soft) {
    if (!renderer_ || pts.size() < 2) return;
    const float k = view_.PixelsPerUnit();
    const size_t n = pts.size();
    // This and the lists below are members only to keep their memory between calls; nothing in
    // them carries over.
    std::vector<Vector2>& screen = stripScreen_;
    screen.resize(n);
    for (size_t i = 0; i < n; ++i) screen[i] = view_.WorldToScreen(pts[i].position);
    std::vector<Vector2>& xy = stripXy_;
    std::vector<Vector2>& uv = stripUv_;
    std::vector<Color>& col = stripColors_;
    std::vector<int>& idx = stripIndices_;
    xy.clear();
    uv.clear();
    col.clear();
    idx.clear();
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from the one before to the one after, which evens out the
        // bend; the first and last points use their single neighbour.
        Vector2 a = screen[i == 0 ? 0 : i - 1], b = screen[i + 1 < n ? i + 1 : n - 1];
        Vector2 t = (b - a).Normalized();
        // A zero direction would give a zero normal and pinch the ribbon shut, so the x axis
        // stands in.
        if (t == Vector2{}) t = {1, 0};
        Vector2 nrm{-t.y, t.x};
        // At least half a pixel each side, so a thin or distant strip stays about a pixel wide.
        float hw = std::max(0.5f, pts[i].halfWidth * k);
        xy.push_back(screen[i] + nrm * hw);
        xy.push_back(screen[i] - nrm * hw);
        uv.push_back({0.02f, 0.5f});
        uv.push_back({0.98f, 0.5f});
        col.push_back(pts[i].color);
        col.push_back(pts[i].color);
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1: for i = 1 the triangles are 2, 3, 4 and 3, 5,
            // 4.
            int j = static_cast<int>(i * 2);
            idx.insert(idx.end(), {j, j + 1, j + 2, j + 1, j + 3, j + 2});
        }
    }
    Triangles(soft ? softLine_ : white_, xy, uv, col, idx, blend);
}

void Renderer::DrawDot(Vector2 position, float radius, Color color, BlendMode blend) {
    if (!renderer_) return;
    float r = radius * view_.PixelsPerUnit();
    if (r < 0.3f) return;
    Vector2 c = view_.WorldToScreen(position);
    // The source size must match the one SoftDotImage makes.
    Blit(dot_, {0, 0, 64, 64}, {c.x - r, c.y - r, 2 * r, 2 * r}, color, blend);
}

void Renderer::FillView(Color top, Color bottom) {
    if (!renderer_) return;
    // A cached one-column gradient stretched opaque: far cheaper than triangles in software.
    auto key = std::make_pair(Packed(top), Packed(bottom));
    // A new pair starts as null and is filled below; if the upload fails it stays null and is
    // tried again next time. Textures made here are kept until the destructor.
    SDL_Texture*& tex = gradients_[key];
    if (!tex) {
        const int n = 256;
        Image img{1, n, std::vector<uint8_t>(n * 4)};
        for (int y = 0; y < n; ++y) {
            // Sampled at row centres, so row 0 is 0.5 / 256 of the way from top to bottom.
            SDL_Color c = ToSdl(Color::Lerp(top, bottom, (y + 0.5f) / n));
            uint8_t* p = &img.rgba[static_cast<size_t>(y) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
        tex = Upload(img);
    }
    Blit(tex, {0, 0, 1, 256}, {0, 0, static_cast<float>(width_), static_cast<float>(height_)}, Color::white(),
         BlendMode::Opaque);
}

void Renderer::DrawBackdrop(const Sprite& sprite) {
    SDL_Texture* tex = TextureOf(sprite);
    const float iw = static_cast<float>(sprite.image.width), ih = static_cast<float>(sprite.image.height);
    if (!tex || iw <= 0 || ih <= 0) return;
    // Covers the window at one scale, the picture's middle kept, so its blooms stay round.
    const float k = std::max(width_ / iw, height_ / ih);
    // A 200 by 100 picture in a 100 by 100 window has scale 1, the larger of 0.5 and 1, and is
    // placed at x = -50, cutting 50 pixels off each side.
    const float w = iw * k, h = ih * k;
    Blit(tex, {0, 0, iw, ih}, {(width_ - w) * 0.5f, (height_ - h) * 0.5f, w, h}, Color::white(), BlendMode::Opaque);
}

// Without borders the picture is simply stretched. With them it is cut in nine: corners are sized
// by borderScale, edges stretch one way and the middle both ways.
void Renderer::BlitSprite(const Sprite& s, const PixelRect& dst, Color color, float borderScale) {
    SDL_Texture* tex = TextureOf(s);
    if (!tex) return;
    const float iw = static_cast<float>(s.image.width), ih = static_cast<float>(s.image.height);
    if (!s.sliced()) {
        Blit(tex, {0, 0, iw, ih}, dst, color, BlendMode::Alpha);
        return;
    }
    float sl = static_cast<float>(s.border[0]), st = static_cast<float>(s.border[1]);
    float sr = static_cast<float>(s.border[2]), sb = static_cast<float>(s.border[3]);
    float dl = sl * borderScale, dt = st * borderScale, dr = sr * borderScale, db = sb * borderScale;
    // A rectangle smaller than its borders shrinks them evenly.
    if (dl + dr > dst.w && dl + dr > 0) {
        // Borders of 20 and 20 in a width of 30 give 0.75, so 15 each; the middle column is then
        // empty and Blit skips it.
        float f = dst.w / (dl + dr);
        dl *= f;
        dr *= f;
    }
    if (dt + db > dst.h && dt + db > 0) {
        float f = dst.h / (dt + db);
        dt *= f;
        db *= f;
    }
    // Cut lines in the picture use the unscaled borders; only the target's lines below are scaled
    // or shrunk.
    float sx[4] = {0, sl, iw - sr, iw}, sy[4] = {0, st, ih - sb, ih};
    float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    BlitSlices(tex, sx, sy, dx, dy, color);
}

void Renderer::BlitSlices(SDL_Texture* tex, const float sx[4], const float sy[4], float dx[4], float dy[4],
                          Color color) {
    // Whole pixels, so neighbouring slices neither overlap nor leave a gap.
    for (int i = 0; i < 4; ++i) {
        // Rounds the caller's arrays in place. Neighbours share the one rounded line: a cut at
        // 10.4 ends one slice and starts the next at 10.
        dx[i] = std::round(dx[i]);
        dy[i] = std::round(dy[i]);
    }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Blit(tex, {sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]},
                 {dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]}, color, BlendMode::Alpha);
}

// Everything that changes the look is in the key, except colour, which is left to the drawing.
// Null means nothing to draw; otherwise the entry belongs to the cache and may go in a later
// EvictText, so it should not be held across frames.
const Renderer::TextTexture* Renderer::TextOf(const std::string& text, int px, bool bold, int wrapWidth,
                                              TextAlign align) {
    if (!renderer_ || text.empty()) return nullptr;
    auto key = std::make_tuple(text, px, bold, wrapWidth, static_cast<int>(align));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture t;
        if (SDL_Surface* s = Text::Render(text, px, bold, wrapWidth, align)) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
            if (t.texture) {
                SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
            }
        }
        // A failed text is stored as well, with a null texture, so it is not rendered again on
        // every frame it is asked for.
        it = texts_.emplace(key, t).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

// Looks through the cache every 60th frame, or every frame from 4000 entries on. A text last used
// in frame 100 survives the look at 180 and goes at 240, being then 140 frames old. Recent texts
// stay however many there are.
void Renderer::EvictText() {
    // Texts change (counters, timers): drop the ones not drawn lately.
    if (frame_ % 60 != 0 && texts_.size() < 4000) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Makes white panel pieces to be tinted and stretched by their corners, cached by radius and rim.
// The clamps come before the key, so out-of-range requests share an entry and the texture's size
// stays bounded.
const Renderer::PanelTextures& Renderer::PanelOf(int radius, int rim) {
    radius = std::clamp(radius, 0, 256);
    rim = std::clamp(rim, 0, 64);
    auto key = std::make_pair(radius, rim);
    auto it = panels_.find(key);
    if (it != panels_.end()) return it->second;
    PanelTextures p;
    // One pixel beyond the curve or rim, so the stretched part is plain. Radius 12 and rim 2 give
    // a corner of 13 and a size of 28, with 2 pixels in the middle to stretch.
    p.corner = std::max(radius, rim) + 1;
    p.size = p.corner * 2 + 2;
    const float S = static_cast<float>(p.size);
    Path outer = shapes::RoundedRect(0, 0, S, S, static_cast<float>(radius));
    {
        Canvas c(p.size, p.size);
        c.Fill(outer, Paint::Solid(Color::white()));
        p.fill = Upload(c.ToImage());
    }
    if (rim > 0) {
        Canvas c(p.size, p.size);
        float r = static_cast<float>(rim);
        // The inner outline runs the other way round and so cuts a hole, leaving a ring. Its
        // radius is smaller by the rim's width, which keeps the ring even round the corners.
        c.Fill(Shape{outer, shapes::Reverse(shapes::RoundedRect(r, r, S - 2 * r, S - 2 * r,
                                                                std::max(0.0f, radius - r)))},
               Paint::Solid(Color::white()));
        p.rim = Upload(c.ToImage());
    }
    return panels_.emplace(key, p).first->second;
}

// Null lifts the clip. It is SDL state that outlasts the call and applies to all later drawing
// until changed.
void Renderer::SetClip(const PixelRect* r) {
    if (!renderer_) return;
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards, so pixels partly inside are kept: x 10.3 and width 5.2 give 10 to 16.
    int x0 = static_cast<int>(std::floor(r->x)), y0 = static_cast<int>(std::floor(r->y));
    int x1 = static_cast<int>(std::ceil(r->x + r->w)), y1 = static_cast<int>(std::ceil(r->y + r->h));
    SDL_Rect c{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // An empty clip would mean "no clip" to SDL; keep it to one pixel off-screen instead.
    if (c.w == 0 || c.h == 0) c = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &c);
}

}  // namespace eng
