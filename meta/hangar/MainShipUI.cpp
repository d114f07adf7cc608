/*
 * Builds the equipped ship's model from the saved ship and rank, and starts its animation.
 * Enabling and ChangeShip both go through CheckShip, which clears old children first so that
 * models don't pile up.
 */
#include "meta/hangar/MainShipUI.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "foundation/save/MainShipData.h"
#include "meta/hangar/ShipModelTiming.h"

void MainShipUI::CheckShip() {
    hangar::DestroyChildren(gameObject());
    if (!eng::Prefs::HasKey(MainShipData::MainShip.Key())) MainShipData::MainShip = 1;
    bigNum = MainShipData::MainShip;
    // An invalid saved id shows ship 1, but the saved value is left as it is.
    if (!MainShipData::ValidId(bigNum)) bigNum = 1;
    rnk = MainShipData::RankKey(bigNum);
    if (!eng::Prefs::HasKey(rnk)) eng::Prefs::SetInt(rnk, 1);
    tmp = eng::Prefs::GetInt(rnk, 1);
    const int tier = hangar::ModelTier(tmp);
    const hangar::ModelTemplates& look = tier == 3 ? mainShip3 : tier == 2 ? mainShip2 : mainShip1;
    eng::GameObject* model = hangar::BuildModel(look, bigNum, gameObject());
    myGO = model;
    eng::SkeletonAnimation* skel = hangar::SkeletonOf(model);
    skeletonAnimation = skel;
    if (!skel) return;
    // The menu model keeps the rank it was built with.
    hangar::StartAnim(*this, *skel, bigNum, tmp, false);
}

void MainShipUI::ChangeShip() {
    // Stops the running animation sequence before its model goes; CheckShip starts a new one.
    StopAllCoroutines();
    hangar::DropModel(myGO);
    CheckShip();
}

void MainShipUI::OnDisable() {
    StopAllCoroutines();
    hangar::DestroyChildren(gameObject());
    myGO = nullptr;
}

void MainShipUI::RemapReferences(const eng::CloneMap& map) {
    hangar::RemapLooks(map, mainShip1, mainShip2, mainShip3);
    myGO.Remap(map);
    skeletonAnimation.Remap(map);
}
