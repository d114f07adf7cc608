#pragma once
// The template values of the enemy behaviours beyond the kinds table: their
// timings, `once` flags, warnings, trails and impact effects.
#include <vector>

namespace eng {
class GameObject;
}

namespace scenes {

// Dresses the kind templates among `templates` (botPrefabs order).
void DressEnemyBehaviours(const std::vector<eng::GameObject*>& templates);

}  // namespace scenes
