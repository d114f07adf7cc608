#pragma once
// The shop's chest buttons and currency packs. A gem chest bought locks both
// gem chests for 2 s (a second press does nothing); too few gems opens the
// gem shop instead. The rules are shop::ChestShop's and shop::PackStore's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ButtonManager;

class PurchaseCurrency : public eng::Behaviour<PurchaseCurrency> {
public:
    static constexpr float kPressSeconds = 2.0f;

    eng::Handle<ButtonManager> buttonManager;
    bool pressed = false;

    void OnEnable() override;

    void BuyFree();
    void BuySilver();
    void BuyGold();
    void ResetPress() { pressed = false; }
    // A coin or gem pack, by product id, through the store.
    void BuyPack(const std::string& productId);

private:
    void BuyGemChest(bool golden);
};
