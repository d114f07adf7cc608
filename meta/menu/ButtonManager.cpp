/*
 * Handles the menu's buttons by switching between the title menu and the panels, the carousel
 * pages and the energy popup. A typical opener checks the tutorial gate, clicks, hides the title
 * menu through ActiveFxTitleMenu and plays its panel forward; the matching closer does the reverse
 * and carries no gate, so an open panel can be left at any time. Coin, gem and energy panels open
 * on top of what is showing and leave the title menu alone. Other screens are told of transitions
 * through hooks, and handles are tested before use because a panel's fields may be unfilled.
 */
#include "meta/menu/ButtonManager.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/save/GameData.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "meta/energy/EnergyRules.h"
#include "meta/map/WorldMapDetails.h"
#include "meta/menu/GameMenuController.h"
#include "meta/menu/Glossy.h"
#include "services/BridgeEvent.h"
#include "services/KZBridge.h"

void ButtonManager::Awake() {
    // A second hub destroys its own object and leaves the registered one in place.
    if (Instance && Instance.Get() != this) {
        eng::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void ButtonManager::OnDestroy() {
    // The comparison matters for a rejected duplicate: its destruction must not clear the handle
    // to the hub that is still in use.
    if (Instance.Get() == this) Instance = nullptr;
}

// ---- helpers

void ButtonManager::LogPanel(const char* name, bool open) {
    eng::Log::Info(std::string("menu: panel ") + name + (open ? " open" : " close"));
}

void ButtonManager::PlayPanel(const Alpha& alpha, const Scale& scale, bool forward) {
    // An object hidden after an earlier fade-out has to be active before its tween can be seen. In
    // reverse nothing is deactivated here, as that would cut the fade-out short.
    if (forward) {
        if (alpha) alpha->gameObject()->SetActive(true);
        if (scale) scale->gameObject()->SetActive(true);
    }
    if (alpha) alpha->Play(forward);
    if (scale) scale->Play(forward);
}

// Unlike PlayPanel, this starts over even when the tween already stands at its end, so an entrance
// animation runs on each opening. Either handle may be null, as callers with only an alpha tween
// rely on.
void ButtonManager::Replay(const Alpha& alpha, const Scale& scale) {
    if (alpha) {
        alpha->gameObject()->SetActive(true);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (scale) {
        scale->gameObject()->SetActive(true);
        scale->ResetToBeginning();
        scale->PlayForward();
    }
}

void ButtonManager::SetFx(const Objs& fx, bool on) {
    for (const Obj& o : fx)
        if (o) o->SetActive(on);
}

// True while the tutorial flag is 1. Openers that ask it return before the click sound, so a
// blocked tap gives no response at all.
bool ButtonManager::Gated() { return GameData::TutorialPlay == 1; }

void ButtonManager::Click() { Sound::PlaySound(Sound::SoundData::Click); }

void ButtonManager::Center(int p) {
    // The page number and the back key holders are updated before the checks below, so they follow
    // the request even if there is nothing to scroll. Page 1 hides both holders, which leaves back
    // to the main page.
    page_ = p;
    if (shipPageKeys) shipPageKeys->SetActive(p == 0);
    if (dronePageKeys) dronePageKeys->SetActive(p == 2);
    if (!centerOnChild || p < 0 || p >= static_cast<int>(panelTransforms.size())) return;
    if (eng::GameObject* page = panelTransforms[static_cast<size_t>(p)].Get()) centerOnChild->CenterOn(page);
}

// ---- the hub

void ButtonManager::CheckQuest() {
    hooks.checkDailyQuestRows.Raise();
    hooks.checkAchievementRows.Raise();
}

void ButtonManager::ActiveFxTitleMenu(bool active) {
    // Quest and achievement rows are re-evaluated in both directions, whether the title menu is
    // appearing or leaving.
    CheckQuest();
    if (active) {
        // Upgrade badges are refreshed only on the way back, so levels or currency gained in the
        // closed panel show at once.
        if (GameMenuController::Instance) GameMenuController::Instance->CheckWarningForMasteriesAndSkill();
        SetFx(titleMenuFx, true);
        if (glossy) glossy->PlayTween(true);
        PlayPanel(titleMenuTweenAlpha, titleMenuTweenScale, true);
    } else {
        if (glossy) glossy->PlayTween(false);
        SetFx(titleMenuFx, false);
        PlayPanel(titleMenuTweenAlpha, titleMenuTweenScale, false);
    }
}

// ---- settings, coin shop, gem shop

void ButtonManager::TurnOnSetting() {
    if (Gated()) return;
    Click();
    ActiveFxTitleMenu(false);
    PlayPanel(settingTwenTweenAlpha, settingTweenScale, true);
    if (settingFx) settingFx->SetActive(true);
    LogPanel("settings", true);
}

void ButtonManager::TurnOffSetting() {
    Click();
    ActiveFxTitleMenu(true);
    if (settingFx) settingFx->SetActive(false);
    PlayPanel(settingTwenTweenAlpha, settingTweenScale, false);
    LogPanel("settings", false);
}

void ButtonManager::TurnOnCoin() {
    if (Gated()) return;
    Click();
    // The title menu is not hidden, so the shop can be opened over another panel and closing it
    // returns there.
    PlayPanel(coinTweenAlpha, coinTweenScale, true);
    SetFx(coinFx, true);
    LogPanel("coin", true);
}

void ButtonManager::TurnOffCoin() {
    Click();
    SetFx(coinFx, false);
    PlayPanel(coinTweenAlpha, coinTweenScale, false);
    LogPanel("coin", false);
}

void ButtonManager::TurnOnGem() {
    // The gate also covers the call from OnButtonBuyEnergy: during the tutorial a player short of
    // gems stays on the energy panel.
    if (Gated()) return;
    Click();
    PlayPanel(gemTweenAlpha, gemTweenScale, true);
    SetFx(gemFx, true);
    LogPanel("gem", true);
}

void ButtonManager::TurnOffGem() {
    Click();
    SetFx(gemFx, false);
    PlayPanel(gemTweenAlpha, gemTweenScale, false);
    LogPanel("gem", false);
}

// ---- video rewards, daily reward

void ButtonManager::TurnOnVideo() {
    if (Gated()) return;
    Click();
    ActiveFxTitleMenu(false);
    PlayPanel(videoTweenAlpha, videoTweenScale, true);
    SetFx(videoFx, true);
    for (const Scale& s : videoContentTweenScales) {
        if (!s) continue;
        // The contents start growing 0.3 seconds after the panel does. TurnOffVideo sets the delay
        // back to 0 so that they shrink without waiting.
        s->delay = 0.3f;
        s->PlayForward();
    }
    LogPanel("video", true);
}

void ButtonManager::TurnOffVideo() {
    Click();
    ActiveFxTitleMenu(true);
    PlayPanel(videoTweenAlpha, videoTweenScale, false);
    SetFx(videoFx, false);
    for (const Scale& s : videoContentTweenScales) {
        if (!s) continue;
        s->delay = 0;
        s->PlayReverse();
    }
    LogPanel("video", false);
}

// Has neither gate nor click sound, so it also opens during the tutorial and stays silent when
// code calls it.
void ButtonManager::TurnOnDaily() {
    ActiveFxTitleMenu(false);
    if (daily) daily->SetActive(true);
    // These objects and the main menu effects are outside titleMenuFx, so hiding the title menu
    // does not cover them; TurnOffDaily must show both lists again.
    SetFx(instantiatingPos, false);
    SetFx(mainMenuFX, false);
    LogPanel("daily", true);
}

void ButtonManager::TurnOffDaily() {
    ActiveFxTitleMenu(true);
    if (daily) daily->SetActive(false);
    SetFx(instantiatingPos, true);
    SetFx(mainMenuFX, true);
    LogPanel("daily", false);
}

// ---- starter pack, shop, masteries

void ButtonManager::MainToStarter() {
    if (Gated()) return;
    Click();
    ActiveFxTitleMenu(false);
    PlayPanel(starterTweenAlpha, starterTweenScale, true);
    SetFx(starterFx, true);
    if (starterContent) starterContent->SetActive(true);
    // PlayPanel only continues from where a tween stands, so the container is rewound to repeat
    // its fade-in on every visit.
    Replay(starterContainer, nullptr);
    LogPanel("starter", true);
}

void ButtonManager::StarterToMain() {
    Click();
    ActiveFxTitleMenu(true);
    SetFx(starterFx, false);
    PlayPanel(starterTweenAlpha, starterTweenScale, false);
    if (starterContent) starterContent->SetActive(false);
    LogPanel("starter", false);
}

void ButtonManager::MainToShop() {
    if (Gated()) return;
    Click();
    ActiveFxTitleMenu(false);
    SetFx(shopFx, true);
    for (const Scale& s : shopContentTweenScales) {
        if (!s) continue;
        // Same staggering as the video panel: 0.3 seconds on opening, none in ShopToMain.
        s->delay = 0.3f;
        s->PlayForward();
    }
    PlayPanel(shopTweenAlpha, shopTweenScale, true);
    LogPanel("shop", true);
}

void ButtonManager::ShopToMain() {
    Click();
    ActiveFxTitleMenu(true);
    SetFx(shopFx, false);
    for (const Scale& s : shopContentTweenScales) {
        if (!s) continue;
        s->delay = 0;
        s->PlayReverse();
    }
    PlayPanel(shopTweenAlpha, shopTweenScale, false);
    LogPanel("shop", false);
}

void ButtonManager::MainToMasteries() {
    if (Gated()) return;
    Click();
    ActiveFxTitleMenu(false);
    SetFx(masteriesFx, true);
    PlayPanel(masteriesTweenAlpha, masteriesTweenScale, true);
    LogPanel("masteries", true);
}

void ButtonManager::MasteriesToMain() {
    Click();
    // Bringing the title menu back also re-evaluates the masteries badge, which a purchase on this
    // screen may have changed.
    ActiveFxTitleMenu(true);
    SetFx(masteriesFx, false);
    PlayPanel(masteriesTweenAlpha, masteriesTweenScale, false);
    LogPanel("masteries", false);
}

// ---- the carousel

void ButtonManager::MainToShip() {
    Click();
    // The carousel moves without ActiveFxTitleMenu, so its handlers have to ask for the quest
    // check themselves.
    CheckQuest();
    Center(0);
    // Raised after centring, while ShipToMain raises its hook before it. Listeners to either one
    // therefore read 0 from page().
    hooks.shipPageOpened.Raise();
    LogPanel("ship", true);
}

void ButtonManager::ShipToMain() {
    Click();
    hooks.shipPageClosed.Raise();
    CheckQuest();
    Center(1);
    LogPanel("ship", false);
}

void ButtonManager::MainToSP() {
    if (Gated()) return;
    Click();
    CheckQuest();
    // Raised on entering and on leaving, both times before Center, so a listener that reads page()
    // gets the page being left.
    hooks.droneCardsChangeShip.Raise();
    Center(2);
    Replay(SPContainer1, nullptr);
    Replay(SPContainer2, nullptr);
    LogPanel("drones", true);
}

void ButtonManager::SPToMain() {
    Click();
    CheckQuest();
    hooks.droneCardsChangeShip.Raise();
    Center(1);
    LogPanel("drones", false);
}

void ButtonManager::TurnOffChest() {
    Click();
    if (chest) chest->SetActive(false);
}

// ---- the world map

void ButtonManager::MenuToPlay() {
    if (Gated()) return;
    Click();
    IntoWorld();
}

// The part of MenuToPlay without gate and click, for opening the map from code.
void ButtonManager::IntoWorld() {
    ActiveFxTitleMenu(false);
    PlayPanel(worldMapTweenAlpha, worldMapTweenScale, true);
    if (worldMapDetails) worldMapDetails->CheckPlanet();
    LogPanel("map", true);
    // idMap counts from 0 and the log from 1, so idMap 2 is logged as world=3. It is read after
    // CheckPlanet to include any change made there; with no map details the log says 1.
    const int world = worldMapDetails ? worldMapDetails->idMap + 1 : 1;
    eng::Log::Info("map: open highest=" + std::to_string(GameData::HighestChapter.Get()) +
                   " world=" + std::to_string(world));
}

void ButtonManager::Back() {
    Click();
    ActiveFxTitleMenu(true);
    if (worldMapDetails) worldMapDetails->HidePlanetAnim();
    PlayPanel(worldMapTweenAlpha, worldMapTweenScale, false);
    LogPanel("map", false);
}

// ---- quests

void ButtonManager::OnButtonQuest() {
    if (Gated()) return;
    Click();
    ActiveFxTitleMenu(false);
    PlayPanel(questTweenAlpha, questTweenScale, true);
    // Raised once PlayPanel has activated the panel. The skill panel's hook comes before that
    // step, so its listeners cannot count on an active panel.
    hooks.questPanelOpened.Raise();
    SetFx(questFxs, true);
    LogPanel("quest", true);
}

void ButtonManager::OnButtonQuestBack() {
    Click();
    ActiveFxTitleMenu(true);
    PlayPanel(questTweenAlpha, questTweenScale, false);
    SetFx(questFxs, false);
    LogPanel("quest", false);
}

// ---- energy

void ButtonManager::OnButtonEnergyOn() {
    if (energyBg) energyBg->SetActive(true);
    Replay(bgEnergyTweenAlpha, bgEnergyTweenScale);
    LogPanel("energy", true);
}

void ButtonManager::OnButtonEnergyOff() {
    // Remembered before hiding, because this also runs after a purchase or a video, when the panel
    // may already be closed. A close is then logged only for a panel that was open.
    const bool wasOpen = energyBg && energyBg->activeSelf();
    if (energyBg) energyBg->SetActive(false);
    if (wasOpen) LogPanel("energy", false);
}

void ButtonManager::OnButtonBuyEnergy() {
    if (PlayerData::Gem < energy::kBuyGems) {
        // Too few gems: the gem shop opens over the energy panel, which stays open for another
        // try. Nothing has been spent at this point.
        TurnOnGem();
        return;
    }
    PlayerData::Gem -= energy::kBuyGems;
    // The sum may exceed MaxEnergy, and the player keeps what was paid for.
    PlayerData::Energy += energy::kBuyAmount;  // no cap here
    eng::Log::Info("energy: bought energy=" + std::to_string(PlayerData::Energy.Get()) +
                   " gems=" + std::to_string(PlayerData::Gem.Get()));
    OnButtonEnergyOff();
}

void ButtonManager::OnButtonWatchEnergy() {
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    // Energy is added inside the event, not on the tap, so a request that never completes changes
    // nothing.
    bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        PlayerData::Energy += energy::kVideoAmount;
        eng::Log::Info("energy: video energy=" + std::to_string(PlayerData::Energy.Get()));
        OnButtonEnergyOff();
        // The event can run long after the tap, so the bridge is looked up again instead of
        // keeping the earlier pointer.
        if (KZBridge* b = KZBridge::instance.Get()) b->LogCustomEvent("watch_rewardedvideo_restore_energy");
    }));
}

// ---- the active ship skill

void ButtonManager::OnButtonSkill() {
    Click();
    ActiveFxTitleMenu(false);
    hooks.skillPanelOpened.Raise();
    PlayPanel(bgSkillTweenAlpha, bgSkillTweenScale, true);
    SetFx(skillFx, true);
    LogPanel("skill", true);
}

void ButtonManager::OnButtonSkillBack() {
    Click();
    ActiveFxTitleMenu(true);
    PlayPanel(bgSkillTweenAlpha, bgSkillTweenScale, false);
    SetFx(skillFx, false);
    LogPanel("skill", false);
}
