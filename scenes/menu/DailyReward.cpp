// The daily login reward and the daily video rewards.
#include "engine/ui/Panel.h"
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddDailyReward(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    // The daily panel is shown and hidden without tweens.
    MenuPanel daily = menu::MakePanel(b, "Daily", "Daily Reward");
    daily.root->GetComponent<eng::Panel>()->alpha = 1;
    bm->daily = daily.root;
    daily.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffDaily);
    b.mainButtons["Daily"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnDaily);

    MenuPanel video = menu::MakePanel(b, "Video", "Free Rewards");
    bm->videoTweenAlpha = menu::PanelAlpha(video);
    bm->videoTweenScale = menu::PanelScale(video);
    video.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffVideo);
    b.mainButtons["Video"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOnVideo);
}

}  // namespace scenes
