#pragma once
// The frame's drawing: a window with an SDL renderer, a software renderer on an
// off-screen surface (headless screenshots), or nothing at all (plain headless).
// Each frame it clears to the main camera's background, draws every active
// Drawable of the world by sorting layer and order, then the UI, then objects
// on the UI layer with the UI's camera. Screenshots are PNGs of what it draws.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiCanvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace eng {

struct Sprite;
class RendererUiCanvas;

enum class RenderMode { Null, Software, Window };

struct RenderSettings {
    RenderMode mode = RenderMode::Software;
    int width = 1280, height = 720;
    std::string title = "Pulsewing";
    bool vsync = true;
};

// Window pixel rectangle, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

class Renderer : public EngineSystem, public RenderContext {
public:
    // The object layer whose drawables are drawn with the UI's camera, above the UI.
    static constexpr int kUiLayer = 5;

    Renderer(World& world, RenderSettings settings);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    static Renderer* Current();

    // The mode in use: a window that cannot open falls back to the software surface.
    RenderMode mode() const { return mode_; }
    bool vsync() const { return vsync_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // Re-reads the drawable size (after a window resize).
    void RefreshSize();

    // ---- the frame
    void Render() override;  // draws and presents
    void DrawFrame();        // draws into the back buffer without presenting
    void Present();
    // Draws the current state and writes it as a PNG. False (logged) when it cannot.
    bool SaveScreenshot(const std::string& path);
    // The back buffer as drawn by the last DrawFrame.
    bool ReadPixels(Image& out);

    // Replaces the UI pass; by default it draws every UI root of the current Ui.
    using UiPass = std::function<void(UiCanvas&)>;
    void SetUiPass(UiPass pass) { uiPass_ = std::move(pass); }
    UiCanvas& uiCanvas();

    struct Stats {
        int drawables = 0;
        int drawCalls = 0;
        int textTextures = 0;
    };
    const Stats& stats() const { return stats_; }

    // ---- RenderContext (world space)
    const CameraView& view() const override { return view_; }
    void DrawSprite(const Sprite& sprite, Vector2 position, float rotationDeg, Vector2 scale, Color color,
                    bool flipX, bool flipY, BlendMode blend) override;
    void DrawStrip(const std::vector<StripPoint>& points, BlendMode blend, bool soft) override;
    void DrawDot(Vector2 position, float radius, Color color, BlendMode blend) override;
    void FillView(Color top, Color bottom) override;
    void DrawBackdrop(const Sprite& sprite) override;

    // ---- window-pixel primitives (the UI canvas draws with these)
    SDL_Texture* TextureOf(const Sprite& sprite);
    SDL_Texture* whiteTexture() { return white_; }
    // A texture rectangle (source in texture pixels) into a window rectangle.
    void Blit(SDL_Texture* tex, const PixelRect& src, const PixelRect& dst, Color color, BlendMode blend);
    // Textured triangles in window pixels: xy, uv (0..1) per vertex, one colour.
    void Triangles(SDL_Texture* tex, const std::vector<Vector2>& xy, const std::vector<Vector2>& uv,
                   const std::vector<Color>& colors, const std::vector<int>& indices, BlendMode blend);
    // A sprite stretched (or nine-sliced) into a window rectangle.
    void BlitSprite(const Sprite& sprite, const PixelRect& dst, Color color, float borderScale);
    // Nine slices: source and destination column/row edges, four each; the
    // destination edges are rounded to whole pixels so slices meet exactly.
    void BlitSlices(SDL_Texture* tex, const float sx[4], const float sy[4], float dx[4], float dy[4], Color color);
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    const TextTexture* TextOf(const std::string& text, int px, bool bold, int wrapWidth, TextAlign align);
    // Rounded-rectangle fill and rim textures at a radius and rim in window pixels.
    struct PanelTextures {
        SDL_Texture* fill = nullptr;
        SDL_Texture* rim = nullptr;
        int size = 0, corner = 0;
    };
    const PanelTextures& PanelOf(int radius, int rim);
    void SetClip(const PixelRect* r);

private:
    void GatherDrawables();
    void DrawWorld(bool uiLayer);
    struct DrawItem {
        int layer, order;
        size_t seq;
        Drawable* d;
        bool operator==(const DrawItem& o) const { return layer == o.layer && order == o.order && d == o.d; }
    };
    // Per pass (world, models in the UI): this frame's drawables in creation
    // order, last frame's, and the draw order, re-sorted only when they changed.
    // Kept between frames: no allocation per frame.
    struct DrawPass {
        std::vector<DrawItem> gathered, previous, sorted;
    };
    DrawPass passes_[2];
    // Scratch for strips and triangles, kept between calls: trails and lines
    // draw by the hundred a frame.
    std::vector<Vector2> stripScreen_, stripXy_, stripUv_;
    std::vector<Color> stripColors_;
    std::vector<int> stripIndices_;
    std::vector<SDL_Vertex> vertices_;
    void EvictText();
    SDL_Texture* Upload(const Image& img);

    World& world_;
    RenderMode mode_;
    bool vsync_ = false;
    int width_, height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool videoInit_ = false;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    SDL_Texture* softLine_ = nullptr;
    CameraView view_;
    struct SpriteTex {
        uint64_t serial = 0;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<std::string, SpriteTex> sprites_;
    std::map<std::tuple<std::string, int, bool, int, int>, TextTexture> texts_;
    std::map<std::pair<int, int>, PanelTextures> panels_;
    std::map<std::pair<uint32_t, uint32_t>, SDL_Texture*> gradients_;
    std::unique_ptr<RendererUiCanvas> canvas_;
    UiPass uiPass_;
    Stats stats_;
    uint64_t frame_ = 0;
};

}  // namespace eng
