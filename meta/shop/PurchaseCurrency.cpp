/*
 * Connects the shop's buttons to the chest and pack rules and adds the click sounds. The gem
 * chests share one lock, set after a successful purchase and lifted by a delayed call or by the
 * next enable.
 */
#include "meta/shop/PurchaseCurrency.h"

#include "foundation/sound/Sound.h"
#include "meta/menu/ButtonManager.h"
#include "meta/shop/ChestShop.h"
#include "meta/shop/PackStore.h"
#include "services/KZBridge.h"

void PurchaseCurrency::OnEnable() {
    // The guard is a delayed call in scaled time: a shop closed and opened
    // again must not stay locked.
    CancelInvoke("ResetPress");
    pressed = false;
}

void PurchaseCurrency::BuyFree() {
    // The chest opens inside the bridge's callback, so without a bridge the press does nothing.
    if (KZBridge* bridge = KZBridge::instance.Get())
        bridge->ShowRewarded(MakeBridgeEvent(this, [] {
            Sound::PlaySound(Sound::SoundData::Click);
            shop::ChestShop::OpenFree();
        }));
}

void PurchaseCurrency::BuySilver() { BuyGemChest(false); }
void PurchaseCurrency::BuyGold() { BuyGemChest(true); }

void PurchaseCurrency::BuyGemChest(bool golden) {
    if (pressed) return;
    const auto kind = golden ? chest::ChestKind::Golden : chest::ChestKind::Silver;
    // A refusal returns before the lock is set, so the player can press again as soon as there are
    // enough gems.
    if (shop::ChestShop::BuyWithGems(kind) == shop::ChestShop::Buy::TooPoor) {
        if (ButtonManager* bm = buttonManager.Get()) bm->TurnOnGem();
        return;
    }
    Sound::PlaySound(Sound::SoundData::Click);
    pressed = true;
    Invoke("ResetPress", kPressSeconds, [this] { ResetPress(); });
}

void PurchaseCurrency::BuyPack(const std::string& productId) {
    Sound::PlaySound(Sound::SoundData::Click);
    shop::PackStore::Buy(productId);
}
