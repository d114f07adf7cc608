#pragma once
// The menu hub's navigation: opens and closes every panel of the menu with
// its tweens and effects, moves the three-page carousel (0 ship hangar,
// 1 main page, 2 drone hangar) and re-evaluates the quest rows and the
// badges at every transition.
//
// A panel is an object whose alpha tween fades it in and out; the builder
// hides the object when its fade-out ends (so a closed panel takes no taps)
// and the handlers show it before a fade-in. Each open and close logs
// "menu: panel NAME open|close".
//
// How a later screen plugs in: its section of the menu builder
// (scenes/menu/) builds the panel's content under the panel object that the
// stub section made (or replaces the stub), fills the fields of its row
// below, and listens to `hooks` for the steps that call into it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tween.h"
#include "meta/menu/MenuHooks.h"

class Glossy;
class WorldMapDetails;

class ButtonManager : public eng::Behaviour<ButtonManager> {
public:
    using Obj = eng::Handle<eng::GameObject>;
    using Objs = std::vector<Obj>;
    using Alpha = eng::Handle<eng::TweenAlpha>;
    using Scale = eng::Handle<eng::TweenScale>;
    using Scales = std::vector<Scale>;

    static inline eng::Handle<ButtonManager> Instance;

    eng::Handle<Glossy> glossy;
    Obj main, daily, chest;            // main page, daily reward panel, chest reward object
    Objs instantiatingPos;             // hidden while the daily panel is open
    Alpha starterContainer, SPContainer1, SPContainer2;
    int selected = 0;                  // not read
    // settings
    Scale settingTweenScale;
    Alpha settingTwenTweenAlpha;
    Obj settingFx;
    // video rewards
    Scale videoTweenScale;
    Alpha videoTweenAlpha;
    Objs videoFx;
    Scales videoContentTweenScales;
    Objs mainMenuFX;
    // title menu (the main page's buttons)
    Alpha titleMenuTweenAlpha;
    Scale titleMenuTweenScale;
    Objs titleMenuFx;
    // shop
    Alpha shopTweenAlpha;
    Scale shopTweenScale;
    Objs shopFx;
    Scales shopContentTweenScales;
    // masteries
    Alpha masteriesTweenAlpha;
    Scale masteriesTweenScale;
    Objs masteriesFx;
    // deal (not read)
    Alpha dealTweenAlpha;
    Scale dealTweenScale;
    Objs dealFx;
    Obj ship;
    // coin shop, gem shop
    Alpha coinTweenAlpha;
    Scale coinTweenScale;
    Objs coinFx;
    Alpha gemTweenAlpha;
    Scale gemTweenScale;
    Objs gemFx;
    // starter pack
    Alpha starterTweenAlpha;
    Scale starterTweenScale;
    Obj starterContent;
    Objs starterFx;
    // the carousel
    eng::Handle<eng::CenterOnChild> centerOnChild;
    Objs panelTransforms;              // 0 ship hangar, 1 main page, 2 drone hangar
    // The back key's holder of each hangar page, shown while the page is centred.
    Obj shipPageKeys, dronePageKeys;
    // world map
    Alpha worldMapTweenAlpha;
    Scale worldMapTweenScale;
    eng::Handle<WorldMapDetails> worldMapDetails;
    // quests
    Alpha questTweenAlpha;
    Scale questTweenScale;
    Objs questFxs;
    // energy
    Obj energyBg;
    Alpha bgEnergyTweenAlpha;
    Scale bgEnergyTweenScale;
    // ship skill
    Alpha bgSkillTweenAlpha;
    Scale bgSkillTweenScale;
    Objs skillFx;

    // What the later screens listen to (see MenuHooks.h).
    MenuHooks hooks;

    void Awake() override;
    void OnDestroy() override;

    void CheckQuest();
    void ActiveFxTitleMenu(bool active);
    // The carousel page centred last (1: the main page).
    int page() const { return page_; }

    // ---- panel handlers, bound to the menu's buttons
    void TurnOnSetting();
    void TurnOffSetting();
    void TurnOnCoin();
    void TurnOffCoin();
    void TurnOnGem();
    void TurnOffGem();
    void TurnOnVideo();
    void TurnOffVideo();
    void TurnOnDaily();
    void TurnOffDaily();
    void MainToStarter();
    void StarterToMain();
    void MainToShop();
    void ShopToMain();
    void MainToMasteries();
    void MasteriesToMain();
    void MainToShip();
    void ShipToMain();
    void MainToSP();
    void SPToMain();
    void TurnOffChest();
    void MenuToPlay();
    void IntoWorld();
    void Back();
    void OnButtonQuest();
    void OnButtonQuestBack();
    void OnButtonEnergyOn();
    void OnButtonEnergyOff();
    void OnButtonBuyEnergy();
    void OnButtonWatchEnergy();
    void OnButtonSkill();
    void OnButtonSkillBack();

    // "menu: panel NAME open|close".
    static void LogPanel(const char* name, bool open);
    // Shows the tweens' objects and plays them forward, or plays them in reverse.
    static void PlayPanel(const Alpha& alpha, const Scale& scale, bool forward);
    // Rewinds and plays forward.
    static void Replay(const Alpha& alpha, const Scale& scale);
    // Shows (and plays) or hides an effect list.
    static void SetFx(const Objs& fx, bool on);

private:
    void Center(int page);
    static bool Gated();
    static void Click();
    int page_ = 1;
};
