#pragma once
// A ribbon left behind a moving object: points older than `time` seconds fall
// off the tail, the width and colour run from start (at the object) to end.
// A pooled object that jumps must Clear() its trail, or it draws the jump.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace eng {

class TrailRenderer : public Behaviour<TrailRenderer>, public Drawable {
    // What every frame reads comes first, to share as few cache lines as it can.
    // measured (with the particles' order): no gain: heavy frame 506 → 514 µs with these last
    struct Point {
        Vector2 position;
        double stamp;
    };
    // Oldest first; the live ones start at head_. Points are stamped in time
    // order, so those that fall off are always a run at the front: the head
    // moves past them and the storage closes up only when it is full.
    std::vector<Point> points_;
    static constexpr size_t kReservedPoints = 16;
    size_t head_ = 0;
    // Copies of the front point's stamp and the newest point's position, so a
    // frame in which nothing falls off reads no point.
    double frontStamp_ = 0;
    Vector2 last_;

public:
    float time = 0.3f;
    float minVertexDistance = 0.05f;
    bool emitting = true;
    float startWidth = 0.2f, endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor = Color::white().WithAlpha(0.0f);
    BlendMode blend = BlendMode::Additive;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size() - head_); }

    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override { Clear(); }
    void LateUpdate() override;
    void Draw(RenderContext& ctx) override;
};

class LineRenderer : public Behaviour<LineRenderer>, public Drawable {
public:
    LineRenderer() { positions = {Vector3{}, Vector3{0, 1}}; }
    std::vector<Vector3> positions;
    bool useWorldSpace = true;  // else points are local to the object
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::white(), endColor = Color::white();
    bool glow = true;  // a wide soft copy under the core
    BlendMode blend = BlendMode::Additive;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int n) { positions.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int i, Vector3 p);
    Vector3 GetPosition(int i) const;

    void Draw(RenderContext& ctx) override;
};

// Draws a polyline as a core with an optional glow; shared by lines and bolts.
void DrawGlowLine(RenderContext& ctx, const std::vector<Vector2>& pts, float startWidth, float endWidth,
                  Color startColor, Color endColor, bool glow, BlendMode blend);

}  // namespace eng
