#pragma once
// Static helpers shared by bullets, enemies and the menu timers. The last
// results are kept in static fields (no allocation on the hot paths) and also
// returned by value.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class RylUtil {
public:
    // Margin kept from the screen edges by GetSpawnPosition.
    static inline float distance = 1.0f;
    static inline float halfScreenWidth = 0.0f;
    static inline float halfSreenHeight = 0.0f;
    static inline eng::Vector2 spawnPosition;
    static inline eng::Vector2 newPosition;
    static inline eng::Vector2 newMovePosition;
    // Half the visible width and height in world units; set by
    // CalculateScreenSizeInUnits and kept across scenes.
    static inline eng::Vector2 screenSize;

    // Ends once the summed RylTimer deltas reach the wait; 0 or less ends at
    // once. Stands still while the time scale is 0.
    static eng::Routine WaitForSeconds(float seconds);

    // Direction of the i-th bullet of a spread: base, +1, -1, +2, -2 steps...
    static float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);

    // Uniform points in the run screen's half-size rectangle around the origin
    // (GetSpawnPosition keeps `distance` from the edges), or on its left, right
    // or bottom edge. Without a run screen they log and give the origin.
    static eng::Vector2 GetSpawnPosition();
    static eng::Vector2 GetNewMovePosition();
    static eng::Vector2 GetNewPosition();

    // The first active object with that tag; nullptr for an empty tag or none.
    static eng::Transform* GetTransformFromTagName(const std::string& tag);

    // Whether the 2D collider on the object or a parent (IsObjectVisible), or on
    // the object or a child (DestroyBackground), overlaps the main camera's view.
    // Without a collider or a camera they log and report false.
    static bool IsObjectVisible(const eng::GameObject* obj);
    static bool DestroyBackground(const eng::GameObject* obj);

    // Fills screenSize from the main camera; (0, 0) and a log line without one.
    static void CalculateScreenSizeInUnits();
    // Strictly inside screenSize shrunk by offset, at the transform's world position.
    static bool IsEnemyInsideScreen(const eng::Transform& t, float offset);

    // stamp + days - now, in 100-ns ticks of the local clock.
    static int64_t GetTimeLeftInTicks(int64_t stampTicks, int days);
    // Parts of a tick span for a countdown; hours may exceed 23, and a negative
    // span gives negative parts.
    static int GetHours(int64_t ticks);
    static int GetMinutes(int64_t ticks);
    static int GetSeconds(int64_t ticks);

private:
    static bool ReadHalfScreen();
};
