// The scanner on the HUD table: DotScanRun with its bar. The display-only
// DotScan bar is not shown in this scene (its `allow` stays off).
#include "combat/GameController.h"
#include "combat/pulse/DotScan.h"
#include "combat/pulse/DotScanRun.h"
#include "combat/pulse/PulseTableControlDot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSprite.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

void AddScanner(GamePlayBuild& b) {
    eng::GameObject* table = b.inGameTable;
    if (!table) return;
    eng::GameObject* bar = eng::NewObject("ScanBar", table);
    bar->transform().localPosition = {-250, 0, 0};
    bar->AddComponent<eng::UiSprite>("scan_bar", eng::Vector2{16, 236})->depth = 4;

    auto* scanner = table->AddComponent<DotScanRun>();
    scanner->pulseTableControlDot = table->GetComponent<PulseTableControlDot>();
    scanner->dotScan = bar;
    if (b.game) b.game->dotScanRun = scanner;

    auto* display = table->AddComponent<DotScan>();
    display->allow = false;
}

}  // namespace scenes
