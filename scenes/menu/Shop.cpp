// The shop, the coin and gem shops (also opened by purchases that fall
// short) and the starter pack.
#include "meta/menu/ButtonManager.h"
#include "scenes/menu/GameMenuScene.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {

void AddShop(GameMenuBuild& b) {
    ButtonManager* bm = b.buttons;
    MenuPanel shop = menu::MakePanel(b, "Shop", "Shop");
    bm->shopTweenAlpha = menu::PanelAlpha(shop);
    bm->shopTweenScale = menu::PanelScale(shop);
    shop.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::ShopToMain);
    b.mainButtons["Shop"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToShop);

    // The coin and gem shops open over other panels (a hangar short of coins).
    MenuPanel coin = menu::MakePanel(b, "Coin", "Coins", {1300, 760}, menu::kOverPanelDepth);
    bm->coinTweenAlpha = menu::PanelAlpha(coin);
    bm->coinTweenScale = menu::PanelScale(coin);
    coin.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffCoin);

    MenuPanel gem = menu::MakePanel(b, "Gem", "Gems", {1300, 760}, menu::kOverPanelDepth);
    bm->gemTweenAlpha = menu::PanelAlpha(gem);
    bm->gemTweenScale = menu::PanelScale(gem);
    gem.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::TurnOffGem);

    MenuPanel starter = menu::MakePanel(b, "Starter", "Starter Pack");
    bm->starterTweenAlpha = menu::PanelAlpha(starter);
    bm->starterTweenScale = menu::PanelScale(starter);
    bm->starterContent = starter.content;
    starter.close->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::StarterToMain);
    b.mainButtons["Starter"]->GetComponent<eng::Button>()->onClick.Add(bm, &ButtonManager::MainToStarter);
}

}  // namespace scenes
