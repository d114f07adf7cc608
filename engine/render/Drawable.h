#pragma once
// What the renderer asks of anything it draws in the world, and what it offers
// back. A component that also derives from Drawable is drawn each frame while
// it is active and enabled, ordered by sorting layer, then sortingOrder, then
// creation order.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

struct Sprite;

// Opaque copies without blending (backdrops that cover the view).
enum class BlendMode { Alpha, Additive, Opaque };

struct StripPoint {
    Vector2 position;  // world units
    float halfWidth;   // world units
    Color color;
};

class RenderContext {
public:
    virtual ~RenderContext() = default;
    virtual const CameraView& view() const = 0;
    // A sprite centred on its pivot at a world point; scale is in world units per sprite unit.
    virtual void DrawSprite(const Sprite& sprite, Vector2 position, float rotationDeg, Vector2 scale,
                            Color color, bool flipX, bool flipY, BlendMode blend) = 0;
    // A ribbon through world points; soft fades it across its width.
    virtual void DrawStrip(const std::vector<StripPoint>& points, BlendMode blend, bool soft) = 0;
    // A round soft dot of the given world radius (particles, sparks).
    virtual void DrawDot(Vector2 position, float radius, Color color, BlendMode blend) = 0;
    // A vertical gradient over the whole view (backgrounds).
    virtual void FillView(Color top, Color bottom) = 0;
    // A sprite covering the whole view at one scale (its middle kept), drawn opaque.
    virtual void DrawBackdrop(const Sprite& sprite) = 0;
};

class Drawable {
public:
    Drawable() = default;
    // A copy resolves its layer afresh.
    Drawable(const Drawable& o) : sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder) {}
    Drawable& operator=(const Drawable& o) {
        sortingLayerName = o.sortingLayerName;
        sortingOrder = o.sortingOrder;
        return *this;
    }
    virtual ~Drawable() = default;
    virtual void Draw(RenderContext& ctx) = 0;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The draw index of sortingLayerName, resolved once per name (and again
    // only when the name or the list of layers changes).
    int sortingLayerIndex() const;

private:
    mutable std::string resolvedName_;
    mutable int resolvedIndex_ = -1;
    mutable unsigned resolvedGen_ = 0;
};

}  // namespace eng
