#pragma once
// The hangar's info panel for the ship the carousel shows: name, level, rank
// and stars, attack and HP bars, and the buttons that level it up (for coins,
// or free for a video), rank it up (for pieces), unlock it and use it. The
// rules are hangar::* (MainShipHangar.h); this component moves the widgets.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSprite.h"
#include "meta/hangar/MainShipTable.h"

class MainShipSpecialSkill;
class UpgradeShip;
class MainShipUI;
class SkinController;

class MainShipInfo : public eng::Behaviour<MainShipInfo> {
public:
    static inline eng::Handle<MainShipInfo> instance;

    eng::Handle<MainShipSpecialSkill> mainShipSpecialSkill;
    eng::Handle<eng::TweenPosition> tweenPosition;
    eng::Handle<eng::UiSprite> levelFill, rankFill, attackFill, hpFill;
    eng::Handle<eng::Label> levelText, rankText, upLevelButtonText, upRankButtonText, attackText, hpText;
    eng::Handle<eng::Button> upLevelButton, upRankButton, freeUpgradeButton, selectButton, unlockButton;
    eng::Handle<eng::Label> selectButtonLabel, unlockButtonLabel, shipName;
    eng::Handle<eng::UiSprite> iconOnButtonUpRank, iconOnButtonUnlock;
    int currentPiece = 0;
    int pieceToUpgrade = 0;
    int shipId = 1, shipLevel = 1, shipRank = 1;
    eng::Handle<eng::Grid> starGrid;
    std::array<eng::Handle<eng::GameObject>, 5> shipStar;
    float currentHp = 0, maxHp = 8175, currentDmg = 0, maxDmg = 595, coinToUpgrade = 0;
    int allowUpRank = 1;
    // The level-up and rank-up bursts, replayed at each.
    eng::Handle<eng::GameObject> levelUp, backLightLevelUp, rankUp, backLightRankUp;
    std::array<eng::Handle<UpgradeShip>, hangar::kShipCount> upgradeShips;
    eng::Handle<MainShipUI> mainShipUI;
    eng::Handle<SkinController> skinController;
    int currentShipState = 0;

    void Awake() override { instance = this; }
    void Start() override;

    void GetId(int id);
    void ShowInfo();
    void UpdateInfo();
    void CheckButtonRank();
    void SetButton(bool levelUpOn, bool rankUpOn);

    void OnUpLevelButton();
    void OnWatchFreeUpgrade();
    void OnUpRankButton();
    void OnUnlockButton();
    void OnUseSkinButton();

private:
    void AfterLevelUp(bool paid);
    void Refresh();
};
