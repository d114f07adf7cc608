#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddNodePickup(GamePlayBuild& /*b*/) {}

}  // namespace scenes
