// The boss health bar: a wide red bar across the top middle of the run
// screen, hidden until a boss starts.
#include "art/Palette.h"
#include "combat/GameController.h"
#include "enemies/boss/BossHp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/RunLayout.h"

namespace scenes {

void AddBossBar(GamePlayBuild& b) {
    if (!b.ui || !b.game) return;
    eng::GameObject* root = eng::NewObject("BossHp", b.ui);
    // Just under the health bar; a boss's body stays below it (its move points).
    auto* back = root->AddComponent<eng::UiSprite>("bar_back", eng::Vector2{900, 30});
    back->depth = 2;
    back->SetAnchor(eng::Pivot::Top, runlayout::kBossBarFromTop);
    auto* fill = eng::NewObject("Fill", root)->AddComponent<eng::UiSprite>("bar_fill", eng::Vector2{900, 30});
    fill->depth = 3;
    fill->color = art::Palette::kEnemyRed;
    eng::GameObject* labelGo = eng::NewObject("BossLabel", root);
    labelGo->transform().localPosition = {-450 - 60, 0, 0};
    auto* label = labelGo->AddComponent<eng::Label>("BOSS", 24);
    label->bold = true;
    label->depth = 4;
    label->color = art::Palette::kEnemyPink;
    auto* bar = root->AddComponent<BossHp>();
    bar->hpGo = root;
    bar->fillHp = fill;
    root->SetActive(false);
    b.game->bossHp = bar;
}

}  // namespace scenes
