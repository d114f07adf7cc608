#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddPulseTable(GamePlayBuild& /*b*/) {}

}  // namespace scenes
