#pragma once
// The groups' motion rules as plain functions: the corner tour (which corner
// follows which, how long each leg takes), the corner places, the layout draw
// and the carriers' steps toward a point.
#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace eng {
class TweenPosition;
}

namespace groups {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

// The tour runs top left, bottom left, bottom right, top right, top left.
Corner NextCorner(Corner from);
// Seconds of the leg that leaves `from`: 3 for the sides, 5 across the top and bottom.
float LegSeconds(Corner from);

// The four corners, by Corner.
using Corners = std::array<eng::Vector3, 4>;
// The screen's corners brought in by `margin` (w, h: half the screen).
Corners ScreenCorners(float w, float h, float margin);
// The corner a point stands on (a finished leg lands there within rounding).
std::optional<Corner> CornerAt(const Corners& corners, eng::Vector3 at);

// The corner of a first leg: the last of the set flags (first to fourth, in
// the group's own corner order), else the corner nearest to `at`, so a group
// its formation gave no corner still comes on screen.
eng::Vector3 FirstCorner(const std::array<bool, 4>& flags, const std::array<eng::Vector3, 4>& byFlag, eng::Vector3 at);

// A layout index among 0, 1, 2 other than `last`.
int DrawLayout(int last);

// Adds `dt` to `count`; true, with the count back at 0, once it reaches `period`.
bool PeriodDone(float& count, float period, float dt);

// One step toward `target` at `speed` per second.
eng::Vector3 StepToward(eng::Vector3 at, eng::Vector2 target, float speed, float dt);

// Starts a position leg on the carrier's tween from where it stands.
void StartLeg(eng::TweenPosition& tween, eng::Vector3 from, eng::Vector3 to, float seconds);

// A tour's first leg, from `at` to FirstCorner, over the tween's own duration
// (nothing without a tween).
void StartFirstLeg(eng::TweenPosition* tween, const std::array<bool, 4>& flags, const Corners& byFlag,
                   eng::Vector3 at);
// The leg on from the corner `at` stands on to the next one; false (and no
// leg) off a corner or without a tween.
bool StartNextLeg(eng::TweenPosition* tween, const Corners& corners, eng::Vector3 at);

}  // namespace groups
