#pragma once
// What the shop sells through the store: four coin packs, four gem packs and
// the one-time starter pack, each with the store's product id and the price
// the shop shows. The gem chests are not products: they cost gems.
#include <array>
#include <string>

#include "foundation/save/Saved.h"

namespace shop {

enum class PackCurrency { Coin, Gem };

struct CurrencyPack {
    const char* productId;
    PackCurrency currency;
    Amount amount;
    const char* price;
};

constexpr int kPacksPerCurrency = 4;
const std::array<CurrencyPack, 2 * kPacksPerCurrency>& CurrencyPacks();
// The pack of a product id; nullptr for any other id.
const CurrencyPack* FindPack(const std::string& productId);

constexpr const char* kStarterProduct = "starter_pack";
constexpr const char* kStarterPrice = "4.99";

// The gem chests' prices.
constexpr Amount kSilverPrice = 80;
constexpr Amount kGoldenPrice = 150;

}  // namespace shop
