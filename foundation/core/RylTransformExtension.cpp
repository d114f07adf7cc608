/*
 * Writes angles and scales straight to the transform; the three-value setters go through the
 * shared temp_, overwritten whole on each call.
 */
#include "foundation/core/RylTransformExtension.h"

void RylTransformExtension::SetEulerAngles(eng::Transform& t, float x, float y, float z) {
    temp_ = {x, y, z};
    t.SetRotation(temp_.z);
}

void RylTransformExtension::SetEulerAnglesZAxis(eng::Transform& t, float z) { t.SetRotation(z); }

void RylTransformExtension::SetLocalScale(eng::Transform& t, float x, float y, float z) {
    temp_ = {x, y, z};
    t.localScale = temp_;
}
