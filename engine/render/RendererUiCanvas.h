#pragma once
// The UI drawing contract on the renderer: reference-space rectangles are
// mapped to the window the way UiScreen maps them (x by width / 1920, y by
// height / 1080); text sizes, corner radii and borders follow the smaller of the two.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiCanvas.h"

namespace eng {

class RendererUiCanvas : public UiCanvas {
public:
    explicit RendererUiCanvas(Renderer& r) : r_(r) {}

    void BeginFrame();
    void EndFrame();

    void DrawSprite(const UiSpriteDraw& d) override;
    void DrawText(const UiTextDraw& d) override;
    void DrawPanel(const UiRect& r, Color fill, Color rim, float radius, float rimWidth) override;
    void PushClip(const UiRect& r) override;
    void PopClip() override;
    Vector2 MeasureText(const std::string& text, float size, bool bold) override;
    // Measures follow the window's size.
    uint64_t MeasureKey() const override {
        return static_cast<uint64_t>(static_cast<uint32_t>(r_.width())) << 32 | static_cast<uint32_t>(r_.height());
    }

    PixelRect ToWindow(const UiRect& r) const;
    float uniformScale() const;

private:
    Renderer& r_;
    std::vector<PixelRect> clips_;
};

}  // namespace eng
