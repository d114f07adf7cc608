/*
 * Runs one drone card: it fills the widgets, builds the model and handles the unlock and rank-up
 * buttons. DroneHangar decides and saves, a Describe function turns the saved state into a
 * DroneCardView, and Show copies that to the widgets. The button handlers change the saved data
 * before redrawing, so the card displays what was really stored.
 */
#include "meta/drone/UpgradeSP.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSprite.h"
#include "foundation/save/DroneData.h"
#include "foundation/sound/Sound.h"
#include "meta/drone/DroneHangar.h"
#include "meta/drone/DroneTable.h"

namespace {

// These helpers skip a widget that is not there, so a card lacking some of them still updates the
// rest.
void SetActive(const eng::Handle<eng::GameObject>& h, bool on) {
    if (eng::GameObject* g = h.Get()) g->SetActive(on);
}
void SetActive(eng::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetText(const eng::Handle<eng::Label>& h, const std::string& t) {
    if (eng::Label* l = h.Get()) l->SetText(t);
}

}  // namespace

void UpgradeSP::OnEnable() {
    ChangeShip();
    if (eng::UiSprite* s = icon.Get()) s->SetSprite(GetIconName());
}

void UpgradeSP::OnDisable() { ClearDroneModel(contents.Get()); }

void UpgradeSP::RemapReferences(const eng::CloneMap& map) {
    starBand.Remap(map);
    for (auto& s : star) s.Remap(map);
    spShipName.Remap(map);
    spShipInfo.Remap(map);
    rankText.Remap(map);
    rankPrice.Remap(map);
    unlockText.Remap(map);
    rankButton.Remap(map);
    unlockButton.Remap(map);
    rankStat.Remap(map);
    icon.Remap(map);
    myGO.Remap(map);
    contents.Remap(map);
    maxRnk.Remap(map);
}

std::string UpgradeSP::GetIconName() const {
    // The drone's name doubles as its sprite name, so renaming a table row also changes the icon
    // requested.
    return DroneData::ValidId(ID) ? DroneTable()[static_cast<size_t>(ID)].name : "";
}

std::string UpgradeSP::GetSpShipInfo() const {
    // A locked card has shipRank 0, which would index effects at -1 without this check.
    if (!DroneData::ValidId(ID) || !DroneData::ValidRank(shipRank)) return "";
    return DroneTable()[static_cast<size_t>(ID)].effects[static_cast<size_t>(shipRank - 1)];
}

int UpgradeSP::GetPieceOfShip() const { return DroneHangar::Pieces(ID); }
int UpgradeSP::GetTargetPiece() const { return DronePieceCost(shipRank); }

void UpgradeSP::Grade(int tier, bool dark) {
    // BuildDroneModel does not empty the holder, so the old model has to go first.
    ClearDroneModel(contents.Get());
    myGO = BuildDroneModel(Templates(), ID, tier, contents.Get(), dark);
    if (eng::Grid* g = starBand.Get()) g->Reposition();
}

void UpgradeSP::Show(const DroneCardView& v) {
    // A damaged unlock value leaves the widgets as they were.
    if (!v.shown) return;
    // 0 for a locked drone makes GetTargetPiece return the unlock price of 5.
    shipRank = v.locked ? 0 : DroneHangar::ReadRank(ID);
    rnk = DroneData::RankKey(ID);
    SetText(spShipName, v.name);
    SetText(rankText, v.rankText);
    SetText(rankPrice, v.piecesText);
    SetText(spShipInfo, v.effectText);
    // The locked view has no unlock text, so the label then keeps its present one.
    if (!v.unlockText.empty()) SetText(unlockText, v.unlockText);
    if (eng::UiSprite* s = rankStat.Get()) s->SetFillAmount(v.rankFill);
    SetActive(maxRnk, v.maxBadge);
    Grade(v.tier, v.darkModel);
    if (eng::Button* b = rankButton.Get()) {
        b->SetInteractable(v.rankButtonEnabled);
        SetActive(b, v.rankButtonShown);
    }
    SetActive(unlockButton.Get(), v.unlockButtonShown);
    // Rank 3 lights stars 0, 1 and 2.
    for (size_t i = 0; i < star.size(); ++i) SetActive(star[i], static_cast<int>(i) < v.stars);
    // Repeated because the call in Grade ran before the stars were switched.
    if (eng::Grid* g = starBand.Get()) g->Reposition();
}

void UpgradeSP::ChangeShip() {
    check = DroneHangar::ReadUnlocked(ID);
    Show(DescribeDroneCard(ID));
}

void UpgradeSP::OnUnlockButton() {
    // A refused step returns without a redraw or a sound.
    if (!DroneHangar::Unlock(ID)) return;
    ChangeShip();
    Sound::PlaySound(Sound::SoundData::Click);
}

void UpgradeSP::OnUpgradeRank() {
    if (!DroneHangar::RankUp(ID)) return;
    check = 1;
    // Not ChangeShip, whose view could enable the rank button again at once when enough pieces
    // remain.
    Show(DescribeDroneCardAfterRankUp(ID));
    Sound::PlaySound(Sound::SoundData::Click);
}
