/*
 * Lists the coin and gem packs in a constant table and finds a pack by its product id.
 */
#include "meta/shop/ShopProducts.h"

namespace shop {

const std::array<CurrencyPack, 2 * kPacksPerCurrency>& CurrencyPacks() {
    static const std::array<CurrencyPack, 2 * kPacksPerCurrency> packs{{
        {"coin_pack_1", PackCurrency::Coin, 4000, "0.99"},
        {"coin_pack_2", PackCurrency::Coin, 25000, "4.99"},
        {"coin_pack_3", PackCurrency::Coin, 60000, "9.99"},
        {"coin_pack_4", PackCurrency::Coin, 150000, "19.99"},
        {"gem_pack_1", PackCurrency::Gem, 40, "0.99"},
        {"gem_pack_2", PackCurrency::Gem, 250, "4.99"},
        {"gem_pack_3", PackCurrency::Gem, 600, "9.99"},
        {"gem_pack_4", PackCurrency::Gem, 1500, "19.99"},
    }};
    return packs;
}

// The result points into the static table, so it stays valid until the program ends and the caller
// must not free it. The search compares the id's characters and takes the first match.
const CurrencyPack* FindPack(const std::string& productId) {
    for (const CurrencyPack& p : CurrencyPacks())
        if (productId == p.productId) return &p;
    return nullptr;
}

}  // namespace shop
