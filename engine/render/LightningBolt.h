#pragma once
// A jagged, flickering bolt between two points, re-drawn with a fresh shape
// every refreshInterval for its lifetime (negative: until disabled).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace eng {

class LightningBolt : public Behaviour<LightningBolt>, public Drawable {
public:
    Vector3 startPosition;
    Vector3 endPosition{0, 1};
    bool useWorldSpace = true;    // else the points are local to the object
    int segments = 14;
    float amplitude = 0.2f;       // largest sideways offset, world units
    float width = 0.07f;
    Color color = Color::Hex(0xFFF6C8);
    Color glowColor = Color::Hex(0xFFD23F);
    int branches = 2;
    float lifetime = -1.0f;       // seconds
    float refreshInterval = 0.05f;

    void SetPoints(Vector3 from, Vector3 to) {
        startPosition = from;
        endPosition = to;
        Regenerate();
    }
    // Starts (or restarts) the lifetime and draws a new shape.
    void Trigger();
    bool isShowing() const { return lifetime < 0 || age_ < lifetime; }
    const std::vector<Vector2>& points() const { return points_; }

    void OnEnable() override { Trigger(); }
    void Update() override;
    void Draw(RenderContext& ctx) override;

private:
    void Regenerate();
    float Rand(float a, float b);
    std::vector<Vector2> points_;
    std::vector<std::vector<Vector2>> branchPoints_;
    float age_ = 0, sinceRefresh_ = 0;
    uint64_t rng_ = 0x2545F4914F6CDD1Dull;
};

}  // namespace eng
