#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddScanner(GamePlayBuild& /*b*/) {}

}  // namespace scenes
