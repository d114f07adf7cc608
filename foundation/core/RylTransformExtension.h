#pragma once
// Transform shorthands for the bullets and the hangars. The engine is 2D: only
// the z angle turns an object, so the x and y angles are accepted and ignored.
#include "engine/core/Transform.h"

class RylTransformExtension {
public:
    static void SetEulerAngles(eng::Transform& t, float x, float y, float z);
    static void SetEulerAnglesZAxis(eng::Transform& t, float z);
    static void SetLocalScale(eng::Transform& t, float x, float y, float z);

private:
    // Reused for the value assigned, so the hot path builds nothing new.
    static inline eng::Vector3 temp_;
};
