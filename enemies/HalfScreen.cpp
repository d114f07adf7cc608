/*
 * Measures what the main camera shows: half the view's size, with two fallbacks, and whether an
 * object's collider bounds meet the view.
 */
#include "enemies/HalfScreen.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "foundation/core/RylUtil.h"

namespace enemies {

eng::Vector2 HalfScreen() {
    if (eng::Camera* cam = eng::Camera::main()) return {cam->HalfWidth(), cam->HalfHeight()};
    if (RylUtil::screenSize.x > 0 && RylUtil::screenSize.y > 0) return RylUtil::screenSize;
    // The last resort is a half height of 10 at 16:9, so about 17.78 by 10.
    return {10.0f * 16.0f / 9.0f, 10.0f};
}

bool InMainCameraView(const eng::GameObject* obj) {
    if (!obj) return false;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const auto* col = obj->GetComponent<eng::Collider2D>();
    // A child's collider counts only when the object has none itself.
    if (!col) col = obj->GetComponentInChildren<eng::Collider2D>();
    if (!col) return false;
    return cam->IsVisible(col->bounds());
}

}  // namespace enemies
