// Last: what ties the sections together once every screen is built.
#include "scenes/menu/GameMenuScene.h"

namespace scenes {

void AddMenuWiring(GameMenuBuild& /*b*/) {}

}  // namespace scenes
