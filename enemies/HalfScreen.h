#pragma once
// Half the visible screen in world units for the enemies: the main camera's
// view, else the size RylUtil cached, else the run camera's usual view.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace enemies {
eng::Vector2 HalfScreen();
// Whether the object's collider bounds meet the main camera's view; false
// without a collider or a camera (quietly: it is asked every frame).
bool InMainCameraView(const eng::GameObject* obj);
}  // namespace enemies
