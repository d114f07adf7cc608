/*
 * Builds the preview model under this object, choosing its look from the saved rank or taking tier
 * 1 for a locked ship. Check does the whole build and can be repeated, because it first destroys
 * the previous children. Disabling removes the model, and an unlock or renewal runs Check again.
 */
#include "meta/hangar/UpgradeShip.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "foundation/save/MainShipData.h"
#include "meta/hangar/ShipModelTiming.h"
#include "meta/hangar/ShipModelView.h"

namespace {

// A missing key is stored as 1 as well as returned, so an unlocked ship has both keys saved after
// its first preview.
int ReadOrWriteOne(const std::string& key) {
    if (!eng::Prefs::HasKey(key)) eng::Prefs::SetInt(key, 1);
    return eng::Prefs::GetInt(key, 1);
}

}  // namespace

void UpgradeShip::Check() {
    if (!MainShipData::ValidId(ID)) return;
    hangar::DestroyChildren(gameObject());
    check = hangar::StateOf(ID);
    lvl = MainShipData::LevelKey(ID);
    rnk = MainShipData::RankKey(ID);
    const bool locked = check == hangar::kLocked;
    int tier = 1;
    // A locked ship skips these reads, so previewing it writes no level or rank key.
    if (!locked) {
        tmp1 = ReadOrWriteOne(lvl);
        tmp2 = ReadOrWriteOne(rnk);
        tier = hangar::ModelTier(tmp2);
    }
    const hangar::ModelTemplates& look = tier == 3 ? mainShip3 : tier == 2 ? mainShip2 : mainShip1;
    eng::GameObject* model = hangar::BuildModel(look, ID, gameObject());
    myGO = model;
    eng::SkeletonAnimation* skel = hangar::SkeletonOf(model);
    skeletonAnimation = skel;
    if (!skel) return;
    if (locked) {
        skel->color = eng::Color(0, 0, 0, 1);
        if (auto* view = model->GetComponent<ShipModelView>()) view->color = kLockedTint;
        skel->SetAnimation(0, "idle", true);
        return;
    }
    // The preview reads the rank key again for its waits.
    hangar::StartAnim(*this, *skel, ID, MainShipData::Rank(ID), true);
}

void UpgradeShip::OnMainShipUnlock() {
    // Coroutines on this component are stopped before its model is dropped, so none can resume
    // against the old one.
    StopAllCoroutines();
    hangar::DropModel(myGO);
    Check();
}

void UpgradeShip::Renew() { OnMainShipUnlock(); }

void UpgradeShip::OnDisable() {
    hangar::DestroyChildren(gameObject());
    myGO = nullptr;
}

void UpgradeShip::RemapReferences(const eng::CloneMap& map) {
    hangar::RemapLooks(map, mainShip1, mainShip2, mainShip3);
    myGO.Remap(map);
    skeletonAnimation.Remap(map);
}
