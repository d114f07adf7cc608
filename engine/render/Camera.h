#pragma once
// The orthographic camera. Its half height in world units is orthographicSize,
// its half width that times the screen's width over height; its centre is the
// transform's world position (shaking a camera is moving it). Screen points are
// pixels with the origin at the top-left and y down, as pointer events are.
#include "engine/core/Component.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace eng {

class Camera : public Behaviour<Camera> {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Hex(0x070A1A);

    // The main camera: the first active one tagged "MainCamera", else the first
    // active one (in the order they were enabled). Cheap: bullets ask every frame.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    Vector2 center() const;
    float aspect() const;  // screen width / height
    float HalfHeight() const { return orthographicSize; }
    float HalfWidth() const { return orthographicSize * aspect(); }
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    Bounds ViewBounds() const;

    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    // True when the box overlaps the view (the frustum test).
    bool IsVisible(const Bounds& b) const { return ViewBounds().Intersects(b); }
};

// The same mapping without a camera object, for the renderer's fallback view and tests.
struct CameraView {
    Vector2 center;
    float size = 5.0f;
    int width = 1280, height = 720;
    static CameraView Of(const Camera* cam);  // the default view when cam is null
    float PixelsPerUnit() const { return height / (2.0f * size); }
    Vector2 WorldToScreen(Vector2 w) const {
        float k = PixelsPerUnit();
        return {width * 0.5f + (w.x - center.x) * k, height * 0.5f - (w.y - center.y) * k};
    }
    Vector2 ScreenToWorld(Vector2 s) const {
        float k = PixelsPerUnit();
        return {center.x + (s.x - width * 0.5f) / k, center.y - (s.y - height * 0.5f) / k};
    }
    Bounds View() const {
        return {center, {size * static_cast<float>(width) / static_cast<float>(height), size}};
    }
};

}  // namespace eng
