/*
 * Puts the hangar rules on screen for one ship and passes the player's taps to them. GetId chooses
 * the ship and slides the panel in; UpdateInfo then fills the widgets from a single Panel and
 * caches its numbers for later use by SetButton and the tap handlers. A handler redraws only when
 * its rule reports Done, apart from the free upgrade, which redraws in either case. Changes made
 * while the panel is open arrive through the piece event and CheckButtonRank.
 */
#include "meta/hangar/MainShipInfo.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Tween.h"
#include "foundation/save/GameData.h"
#include "foundation/save/MainShipData.h"
#include "foundation/sound/Sound.h"
#include "meta/MenuCalls.h"
#include "meta/hangar/MainShipHangar.h"
#include "meta/hangar/MainShipSpecialSkill.h"
#include "meta/hangar/MainShipUI.h"
#include "meta/hangar/SkinController.h"
#include "meta/hangar/TutorialUpgradeShip.h"
#include "meta/hangar/UpgradeShip.h"
#include "services/KZBridge.h"

namespace {

void Click() { Sound::PlaySound(Sound::SoundData::Click); }

void SetText(const eng::Handle<eng::Label>& l, const std::string& t) {
    if (eng::Label* label = l.Get()) label->SetText(t);
}
void SetFill(const eng::Handle<eng::UiSprite>& s, float f) {
    if (eng::UiSprite* sprite = s.Get()) sprite->SetFillAmount(f);
}
void Show(eng::Component* c, bool on) {
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
}
// Off and on again, every tween on it and below it from the start.
void Replay(eng::GameObject* fx) {
    if (!fx) return;
    fx->SetActive(false);
    fx->SetActive(true);
    for (eng::Tweener* t : fx->GetComponentsInChildren<eng::Tweener>()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
}

}  // namespace

void MainShipInfo::Start() {
    GameData::OnPieceOfMainShipChanged.AddListener(this, [this] { CheckButtonRank(); });
    CheckButtonRank();
}

void MainShipInfo::GetId(int id) {
    shipId = id;
    ShowInfo();
}

void MainShipInfo::ShowInfo() {
    if (eng::TweenPosition* t = tweenPosition.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    UpdateInfo();
}

void MainShipInfo::UpdateInfo() {
    const hangar::Panel p = hangar::PanelOf(shipId, maxHp, maxDmg);
    if (eng::UiSprite* s = iconOnButtonUpRank.Get()) s->SetSprite(hangar::GetIconName(shipId));
    currentPiece = p.pieces;
    currentShipState = p.state;
    if (eng::Button* b = selectButton.Get()) {
        Show(b, p.selectShown);
        b->SetInteractable(p.selectEnabled);
    }
    SetText(selectButtonLabel, p.selectLabel);
    if (eng::Button* b = unlockButton.Get()) {
        Show(b, p.unlockShown);
        b->SetInteractable(p.unlockEnabled);
    }
    SetText(unlockButtonLabel, p.unlockLabel);
    if (eng::UiSprite* s = iconOnButtonUnlock.Get()) {
        s->SetSprite(hangar::GetIconName(shipId));
        Show(s, p.unlockIconShown);
    }

    SetText(shipName, p.name);
    SetText(levelText, p.levelText);
    SetText(rankText, p.rankText);
    SetText(upLevelButtonText, p.levelButtonText);
    SetText(upRankButtonText, p.rankButtonText);
    SetText(attackText, p.dmgText);
    SetText(hpText, p.hpText);
    SetFill(levelFill, p.levelFill);
    SetFill(rankFill, p.rankFill);
    SetFill(attackFill, p.dmgFill);
    SetFill(hpFill, p.hpFill);
    for (int i = 0; i < static_cast<int>(shipStar.size()); ++i)
        if (eng::GameObject* star = shipStar[static_cast<size_t>(i)].Get()) star->SetActive(i < p.stars);
    if (eng::Grid* g = starGrid.Get()) g->Reposition();

    // These fields must be set before SetButton below, which passes shipLevel to the free offer;
    // left stale, the offer would be judged by the last shown ship's level.
    if (!p.locked) {
        shipLevel = p.stats.level;
        shipRank = p.stats.rank;
        coinToUpgrade = static_cast<float>(p.stats.price);
        currentDmg = p.stats.dmg;
        currentHp = p.stats.hp;
        pieceToUpgrade = p.piecesNeeded;
    } else {
        shipLevel = shipRank = 0;
    }
    allowUpRank = GameData::AllowUpRankMainShip;
    SetButton(p.buttons.levelUp, p.buttons.rankUp);
    // The skill buttons read the rank just shown.
    if (MainShipSpecialSkill* s = mainShipSpecialSkill.Get()) s->Check();
}

// Refreshes only the piece count and the rank button, and only ever turns that button on; turning
// it off is left to UpdateInfo. The event can come in the middle of UpLevel, before AfterLevelUp
// redraws the rest.
void MainShipInfo::CheckButtonRank() {
    allowUpRank = GameData::AllowUpRankMainShip;
    const hangar::Panel p = hangar::PanelOf(shipId, maxHp, maxDmg);
    if (p.locked) return;
    currentPiece = p.pieces;
    pieceToUpgrade = p.piecesNeeded;
    SetText(upRankButtonText, p.rankButtonText);
    if (p.buttons.rankUp) SetButton(false, true);
}

void MainShipInfo::SetButton(bool levelUpOn, bool rankUpOn) {
    const bool locked = !MainShipData::ValidId(shipId) || hangar::StateOf(shipId) == hangar::kLocked;
    // An unlocked ship gets a new roll on each call, so any redraw may bring the offer up; for a
    // locked ship the short circuit skips FreeOfferShown, which could otherwise save the offer as
    // on.
    const bool free = !locked && hangar::FreeOfferShown(shipLevel, eng::Random::Value());
    eng::Button* up = upLevelButton.Get();
    eng::Button* freeUp = freeUpgradeButton.Get();
    if (!free) {
        Show(up, true);
        Show(freeUp, false);
        if (up) up->SetInteractable(levelUpOn);
    } else {
        // The free button takes the paid one's place only where a level-up is allowed; at a closed
        // rank gate or the cap neither is shown.
        Show(freeUp, levelUpOn);
        Show(up, false);
    }
    if (eng::Button* rank = upRankButton.Get()) rank->SetInteractable(rankUpOn);
}

void MainShipInfo::AfterLevelUp(bool paid) {
    Replay(levelUp.Get());
    Replay(backLightLevelUp.Get());
    UpdateInfo();
    // A free level-up leaves the hints running; they wait for a paid one.
    if (!paid || !hangar::UpgradeHints::Due()) return;
    // Without the hints' component (a bare hangar) the first paid level-up still ends them.
    if (TutorialUpgradeShip* t = TutorialUpgradeShip::instance.Get()) t->OnUpgradeButton();
    else hangar::UpgradeHints().OnUpgradeButton();
}

void MainShipInfo::OnUpLevelButton() {
    Click();
    const hangar::LevelUp up = hangar::UpLevel(shipId, false);
    // A refusal for any other reason, such as a locked ship or the level cap, ends with the click
    // sound alone.
    if (up.outcome == hangar::Outcome::NotEnoughCoins) {
        menucalls::NotEnough(true);  // the coin warning and the coin shop
        return;
    }
    if (up.outcome == hangar::Outcome::Done) AfterLevelUp(true);
}

void MainShipInfo::OnWatchFreeUpgrade() {
    KZBridge* bridge = KZBridge::instance.Get();
    if (!bridge) return;
    // The reward comes through a callback, so shipId is read inside it and the level goes to the
    // ship on show at that moment; the bridge is looked up again for the same reason.
    bridge->ShowRewarded(MakeBridgeEvent(this, [this] {
        Click();
        const int id = shipId;
        hangar::UpLevel(id, true);
        // Cleared before AfterLevelUp, because its redraw asks FreeOfferShown again and would
        // bring the free button straight back.
        hangar::EndFreeOffer();
        // The same button rule as any refresh: gates and the cap hold after a free level-up.
        AfterLevelUp(false);
        if (KZBridge* b = KZBridge::instance.Get()) b->LogCustomEvent("watch_rewardedvideo_upgradeship");
    }));
}

void MainShipInfo::OnUpRankButton() {
    Click();
    if (hangar::RankUp(shipId) != hangar::Outcome::Done) return;
    Replay(rankUp.Get());
    Replay(backLightRankUp.Get());
    if (MainShipUI* ui = mainShipUI.Get()) ui->ChangeShip();
    UpdateInfo();
    // UpdateInfo has just refreshed shipRank, so this tests the new rank: going from 2 to 3 calls
    // OnMainShipUnlock, going from 1 to 2 does not.
    if (shipRank > 2)
        if (UpgradeShip* u = upgradeShips[static_cast<size_t>(shipId)].Get()) u->OnMainShipUnlock();
}

void MainShipInfo::OnUnlockButton() {
    if (hangar::Unlock(shipId) != hangar::Outcome::Done) return;
    UpdateInfo();
    // Done means the id passed ValidId, which keeps this index within ships 0..4; the handle
    // itself may still be empty.
    if (UpgradeShip* u = upgradeShips[static_cast<size_t>(shipId)].Get()) u->OnMainShipUnlock();
    Click();
}

void MainShipInfo::OnUseSkinButton() {
    // States and "MainShip" first, so the main page's model is rebuilt from the new ship.
    if (hangar::Use(shipId) != hangar::Outcome::Done) return;
    UpdateInfo();
    if (SkinController* skins = skinController.Get()) skins->UseSkin();
    Click();
}
