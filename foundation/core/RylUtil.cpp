/*
 * Gives gameplay code its random points, spread angles, game-time waits, screen tests and
 * countdown arithmetic. The three point pickers first call ReadHalfScreen, which refreshes the
 * half sizes from the scene's controller, and then draw inside or on the edge of that rectangle.
 * The enemy test uses a separate size, screenSize, so CalculateScreenSizeInUnits has to run before
 * it. Results stay in static fields that the next call overwrites.
 */
#include "foundation/core/RylUtil.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/Clock.h"
#include "engine/store/DateTime.h"
#include "foundation/core/HalfScreenSize.h"
#include "foundation/core/RylTimer.h"

namespace {
// The run screen's controller, found once per scene and held weakly.
eng::Handle<eng::Component> g_halfScreenOwner;
// The component held by g_halfScreenOwner, seen as a HalfScreenSize; use it only while that handle
// is live, since this raw pointer does not notice destruction.
const HalfScreenSize* g_halfScreen = nullptr;
bool g_warnedNoHalfScreen = false;
}  // namespace

eng::Routine RylUtil::WaitForSeconds(float seconds) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        elapsed += RylTimer::Instance()->getDeltaTime();
        co_await eng::NextFrame{};
    }
}

// Odd indices go to the plus side and even ones to the minus side, with integer division giving
// the step. With base 90 and spacing 10, indices 0 to 4 give 90, 100, 80, 110, 70.
float RylUtil::GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    if (wayIndex <= 0) return baseAngle;
    if (wayIndex % 2 == 1) return baseAngle + static_cast<float>((wayIndex + 1) / 2) * betweenAngle;
    return baseAngle - static_cast<float>(wayIndex / 2) * betweenAngle;
}

bool RylUtil::ReadHalfScreen() {
    // The scan over all objects runs only when the weak handle is empty, as before the first use
    // or after the controller is gone. While no controller exists, each call scans again.
    if (!g_halfScreenOwner) {
        g_halfScreen = nullptr;
        for (eng::GameObject* g : eng::AllObjects()) {
            for (auto& c : g->components()) {
                if (c->destroyed()) continue;
                if (auto* hs = dynamic_cast<const HalfScreenSize*>(c.get())) {
                    g_halfScreenOwner = c.get();
                    g_halfScreen = hs;
                    break;
                }
            }
            if (g_halfScreen) break;
        }
    }
    if (!g_halfScreenOwner || !g_halfScreen) {
        if (!g_warnedNoHalfScreen)
            eng::Log::Error("RylUtil: no run screen controller for the half screen size; using the origin");
        g_warnedNoHalfScreen = true;
        // Zeroed so that sizes read from an earlier controller do not linger.
        halfScreenWidth = 0.0f;
        halfSreenHeight = 0.0f;
        return false;
    }
    // Re-arms the log line, so a later absence is reported once more.
    g_warnedNoHalfScreen = false;
    halfScreenWidth = g_halfScreen->GetHalfScreenWidth();
    halfSreenHeight = g_halfScreen->GetHalfScreenHeight();
    return true;
}

eng::Vector2 RylUtil::GetSpawnPosition() {
    if (!ReadHalfScreen()) return spawnPosition = eng::Vector2{};
    const float w = halfScreenWidth - distance;
    const float h = halfSreenHeight - distance;
    spawnPosition.x = eng::Random::Range(-w, w);
    spawnPosition.y = eng::Random::Range(-h, h);
    return spawnPosition;
}

eng::Vector2 RylUtil::GetNewMovePosition() {
    if (!ReadHalfScreen()) return newMovePosition = eng::Vector2{};
    newMovePosition.x = eng::Random::Range(-halfScreenWidth, halfScreenWidth);
    newMovePosition.y = eng::Random::Range(-halfSreenHeight, halfSreenHeight);
    return newMovePosition;
}

eng::Vector2 RylUtil::GetNewPosition() {
    if (!ReadHalfScreen()) return newPosition = eng::Vector2{};
    // The integer range excludes its upper bound, so this draws 0, 1 or 2: left, right or bottom.
    // The top edge is not a choice.
    switch (eng::Random::Range(0, 3)) {
        case 0:
            newPosition = {-halfScreenWidth, eng::Random::Range(-halfSreenHeight, halfSreenHeight)};
            break;
        case 1:
            newPosition = {halfScreenWidth, eng::Random::Range(-halfSreenHeight, halfSreenHeight)};
            break;
        default:
            newPosition = {eng::Random::Range(-halfScreenWidth, halfScreenWidth), -halfSreenHeight};
            break;
    }
    return newPosition;
}

eng::Transform* RylUtil::GetTransformFromTagName(const std::string& tag) {
    if (tag.empty()) return nullptr;
    eng::GameObject* g = eng::FindWithTag(tag);
    return g ? &g->transform() : nullptr;
}

// Measures the world distance between screen corners and halves it, so the camera's own position
// does not matter: a view 10 units wide and 18 high gives (5, 9).
void RylUtil::CalculateScreenSizeInUnits() {
    screenSize = eng::Vector2{};
    eng::Camera* cam = eng::Camera::main();
    if (!cam) {
        eng::Log::Error("RylUtil: no main camera; the screen size stays (0, 0)");
        return;
    }
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    const eng::Vector2 origin = cam->ScreenToWorldPoint({0, 0});
    screenSize.x = eng::Vector2::Distance(origin, cam->ScreenToWorldPoint({w, 0})) * 0.5f;
    screenSize.y = eng::Vector2::Distance(origin, cam->ScreenToWorldPoint({0, h})) * 0.5f;
}

bool RylUtil::IsEnemyInsideScreen(const eng::Transform& t, float offset) {
    const eng::Vector3 p = t.position();
    return std::fabs(p.x) < screenSize.x - offset && std::fabs(p.y) < screenSize.y - offset;
}

int64_t RylUtil::GetTimeLeftInTicks(int64_t stampTicks, int days) {
    // A damaged saved stamp can sit near the int64 limits: saturate instead of overflowing.
    int64_t span = 0, due = 0, left = 0;
    if (__builtin_mul_overflow(static_cast<int64_t>(days), eng::DateTime::TicksPerDay, &span))
        span = days > 0 ? INT64_MAX : INT64_MIN;
    // An addition overflows only when both operands have the same sign, so the sign of span tells
    // which limit was passed.
    if (__builtin_add_overflow(stampTicks, span, &due)) due = span > 0 ? INT64_MAX : INT64_MIN;
    const int64_t now = eng::Clock::Now().ticks;
    if (__builtin_sub_overflow(due, now, &left)) left = due > 0 ? INT64_MAX : INT64_MIN;
    return left;
}

// C++ division truncates toward zero and % takes the dividend's sign, which is
// what a countdown of a past stamp shows (negative parts).
int RylUtil::GetHours(int64_t ticks) { return static_cast<int>(ticks / eng::DateTime::TicksPerHour); }
// The remainder drops whole hours before dividing: a span of 5430 s splits into 1 hour, 30 minutes
// and 30 seconds, and -5430 s into -1, -30 and -30.
int RylUtil::GetMinutes(int64_t ticks) {
    return static_cast<int>((ticks % eng::DateTime::TicksPerHour) / eng::DateTime::TicksPerMinute);
}
int RylUtil::GetSeconds(int64_t ticks) {
    return static_cast<int>(((ticks % eng::DateTime::TicksPerHour) % eng::DateTime::TicksPerMinute) /
                            eng::DateTime::TicksPerSecond);
}
