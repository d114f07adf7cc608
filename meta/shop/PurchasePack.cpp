/*
 * Keeps a pack's button in step with its saved key and with a purchase under way. OnBuy turns the
 * button off and asks the store; the answer then either runs Granted or turns the button back on
 * if the key still allows it.
 */
#include "meta/shop/PurchasePack.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "meta/menu/ButtonManager.h"
#include "meta/shop/PackStore.h"
#include "meta/shop/ShopProducts.h"

void PurchasePack::RemapReferences(const eng::CloneMap& map) {
    thisButton.Remap(map);
    buyButtonAnim.Remap(map);
    offLabel.Remap(map);
}

void PurchasePack::SetButton(bool on) {
    if (eng::Button* b = thisButton.Get()) b->SetInteractable(on);
}

void PurchasePack::OnEnable() {
    const std::string key = Key();
    if (eng::Prefs::HasKey(key)) {
        tmp = eng::Prefs::GetInt(key, 1);
    } else {
        tmp = 1;
        eng::Prefs::SetInt(key, 1);
    }
    // The deal pack has no grant: never on sale.
    SetButton(tmp != 0 && ID != 0 && !buying_);
}

void PurchasePack::OnBuy() {
    // Repeats the button's own conditions, so a call that arrives while a purchase is pending
    // cannot start a second one.
    if (ID == 0 || buying_ || eng::Prefs::GetInt(Key(), 1) == 0) return;
    buying_ = true;
    SetButton(false);
    // A handle instead of this, because the button may be gone when the store answers; the handle
    // then gives null and the answer is dropped here.
    const eng::Handle<PurchasePack> self(this);
    shop::PackStore::Buy(shop::kStarterProduct, [self](services::PurchaseResult r) {
        PurchasePack* pack = self.Get();
        if (!pack) return;
        pack->buying_ = false;
        if (r == services::PurchaseResult::Granted)
            pack->Granted();
        else
            pack->SetButton(eng::Prefs::GetInt(pack->Key(), 1) != 0);
    });
}

void PurchasePack::Granted() {
    // This is the copy in memory; StarterPack::Grant writes the saved key.
    tmp = 0;
    SetButton(false);
    if (eng::SkeletonAnimation* anim = buyButtonAnim.Get()) anim->SetAnimation(0, "sale_look", false);
    if (eng::GameObject* off = offLabel.Get()) off->SetActive(false);
    if (ButtonManager* bm = ButtonManager::Instance.Get()) {
        bm->hooks.mainShipChanged.Raise();
        bm->hooks.droneCardsChangeShip.Raise();
    }
}
