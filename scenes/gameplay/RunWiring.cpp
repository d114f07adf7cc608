// Runs after every other section: hands the pieces one section built to the
// components another section made (the run screen, the ship), whatever order
// the sections come in.
#include "combat/GameController.h"
#include "combat/ui/GameUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tween.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddRunWiring(GamePlayBuild& b) {
    if (auto* ui = eng::FindObjectOfType<GameUIController>(true)) {
        if (b.pulseTableBg) ui->pulseTableBg = b.pulseTableBg;
        if (b.pulseTableTween) ui->pulseTableTweenPosition.emplace_back(b.pulseTableTween);
        if (b.pulseTableButton && !ui->pulseTableButton) ui->pulseTableButton = b.pulseTableButton;
    }
}

}  // namespace scenes
