/*
 * Holds the motion rules the groups share: the corner tour, the layout draw, the period timer and
 * the straight step. It keeps no state of its own; callers pass in their tween, counter and
 * position. A Corners array is indexed by Corner, in the order top left, top right, bottom left,
 * bottom right, and StartNextLeg finds the current corner from the position alone.
 */
#include "enemies/groups/GroupMotion.h"

#include "engine/core/Random.h"
#include "engine/ui/Tween.h"

namespace groups {

Corner NextCorner(Corner from) {
    switch (from) {
        case Corner::TopLeft: return Corner::BottomLeft;
        case Corner::BottomLeft: return Corner::BottomRight;
        case Corner::BottomRight: return Corner::TopRight;
        case Corner::TopRight: break;
    }
    return Corner::TopLeft;
}

float LegSeconds(Corner from) {
    // The legs leaving these two corners run along the screen's sides and take 3 s; those along
    // the top and bottom take 5 s.
    return from == Corner::TopLeft || from == Corner::BottomRight ? 3.0f : 5.0f;
}

// Half sizes 18 and 12 with a margin of 3 give corners at x ±15 and y ±9.
Corners ScreenCorners(float w, float h, float margin) {
    const float x = w - margin, y = h - margin;
    return {eng::Vector3{-x, y, 0}, eng::Vector3{x, y, 0}, eng::Vector3{-x, -y, 0}, eng::Vector3{x, -y, 0}};
}

std::optional<Corner> CornerAt(const Corners& corners, eng::Vector3 at) {
    // A leg's last frame lands on its end up to float rounding of the lerp.
    constexpr float kOn = 1e-3f;
    // The index is cast to Corner, so the enum's values must match the array order. Depth is
    // ignored.
    for (int i = 0; i < 4; ++i)
        if (eng::Vector2::Distance(eng::Vector2(at), eng::Vector2(corners[static_cast<size_t>(i)])) <= kOn)
            return static_cast<Corner>(i);
    return std::nullopt;
}

eng::Vector3 FirstCorner(const std::array<bool, 4>& flags, const std::array<eng::Vector3, 4>& byFlag, eng::Vector3 at) {
    int pick = -1;
    // The last flag set wins. With none set, the nearest point is taken, and a tie keeps the lower
    // index.
    for (int i = 0; i < 4; ++i)
        if (flags[static_cast<size_t>(i)]) pick = i;
    if (pick < 0) {
        float best = 0;
        for (int i = 0; i < 4; ++i) {
            const float d = eng::Vector2::Distance(eng::Vector2(at), eng::Vector2(byFlag[static_cast<size_t>(i)]));
            if (pick < 0 || d < best) {
                pick = i;
                best = d;
            }
        }
    }
    return byFlag[static_cast<size_t>(pick)];
}

int DrawLayout(int last) {
    if (last < 0 || last > 2) return eng::Random::Range(0, 3);
    int pick = eng::Random::Range(0, 2);  // one of the two others
    // Skips over the last layout: with last 1, a draw of 0 stays 0 and a draw of 1 becomes 2.
    if (pick >= last) ++pick;
    return pick;
}

bool PeriodDone(float& count, float period, float dt) {
    count += dt;
    if (count < period) return false;
    // Overshoot is dropped, so a period can run up to a frame long.
    count = 0;
    return true;
}

eng::Vector3 StepToward(eng::Vector3 at, eng::Vector2 target, float speed, float dt) {
    const eng::Vector2 p = eng::Vector2::MoveTowards(eng::Vector2(at), target, speed * dt);
    return {p.x, p.y, at.z};
}

void StartLeg(eng::TweenPosition& tween, eng::Vector3 from, eng::Vector3 to, float seconds) {
    tween.worldSpace = true;
    tween.style = eng::TweenStyle::Once;
    tween.from = from;
    tween.to = to;
    tween.duration = seconds;
    tween.delay = 0;
    // Rewinding after the new ends are set lets a tween that has already finished run again.
    tween.ResetToBeginning();
    tween.PlayForward();
}

void StartFirstLeg(eng::TweenPosition* tween, const std::array<bool, 4>& flags, const Corners& byFlag,
                   eng::Vector3 at) {
    // byFlag follows the caller's flag order, which need not be the Corner order. The tween keeps
    // its own duration for this leg.
    if (tween) StartLeg(*tween, at, FirstCorner(flags, byFlag, at), tween->duration);
}

bool StartNextLeg(eng::TweenPosition* tween, const Corners& corners, eng::Vector3 at) {
    const std::optional<Corner> on = CornerAt(corners, at);
    if (!on || !tween) return false;
    StartLeg(*tween, at, corners[static_cast<size_t>(NextCorner(*on))], LegSeconds(*on));
    return true;
}

}  // namespace groups
