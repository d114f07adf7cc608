/*
 * Sends a purchase to the store and turns the answer into a grant. Buy logs the answer, hands it
 * to Deliver and then tells the caller, while Deliver filters out repeats and chooses between the
 * starter pack and a currency pack. The transaction ids are held in memory and last until the
 * program ends or they are reset; the starter pack is guarded by its saved key as well.
 */
#include "meta/shop/PackStore.h"

#include <set>

#include "engine/core/Log.h"
#include "foundation/save/PlayerData.h"
#include "foundation/sound/Sound.h"
#include "meta/shop/PackSaved.h"
#include "meta/shop/ShopProducts.h"
#include "meta/shop/StarterPack.h"
#include "services/Services.h"

namespace shop {
namespace {
std::set<std::string>& Granted() {
    static std::set<std::string> ids;
    return ids;
}

void LogAnswer(const std::string& productId, services::PurchaseResult r) {
    eng::Log::Info("shop: purchase product=" + productId + " result=" + services::ToString(r));
}
}  // namespace

void PackStore::ResetTransactions() { Granted().clear(); }

// The starter pack is not in the currency table, so its id would give false here; Deliver handles
// it beforehand.
bool PackStore::GrantCurrencyPack(const std::string& productId) {
    const CurrencyPack* pack = FindPack(productId);
    if (!pack) return false;
    if (pack->currency == PackCurrency::Coin) {
        PlayerData::Coin += pack->amount;
        Sound::PlaySound(Sound::SoundData::GetCoin);
    } else {
        PlayerData::Gem += pack->amount;
        Sound::PlaySound(Sound::SoundData::GetGem);
    }
    return true;
}

// insert().second is true for an id not yet in the set: the first granted answer with id A goes on
// to the grant, a second one with id A stops here.
bool PackStore::Deliver(const services::PurchaseOutcome& outcome) {
    if (outcome.result != services::PurchaseResult::Granted) return false;
    // A store that answers without a transaction, or repeats one, grants nothing more.
    if (outcome.transactionId.empty() || !Granted().insert(outcome.transactionId).second) {
        eng::Log::Warning("shop: transaction '" + outcome.transactionId + "' of " + outcome.productId +
                          " already granted or without an id");
        return false;
    }
    if (outcome.productId == kStarterProduct) {
        if (PackSaved::Starter == 0) {
            eng::Log::Warning("shop: starter pack bought again, nothing granted");
            return false;
        }
        Sound::PlaySound(Sound::SoundData::Click);
        StarterPack::Grant();
        return true;
    }
    return GrantCurrencyPack(outcome.productId);
}

void PackStore::Buy(const std::string& productId, std::function<void(services::PurchaseResult)> answered) {
    services::IStore* store = services::Services::Store();
    if (!store || !store->IsAvailable()) {
        LogAnswer(productId, services::PurchaseResult::Unavailable);
        if (answered) answered(services::PurchaseResult::Unavailable);
        return;
    }
    // The callback holds its own copy of answered, so it stays valid if the store replies after
    // Buy has returned.
    store->Purchase(productId, [answered](const services::PurchaseOutcome& out) {
        LogAnswer(out.productId, out.result);
        Deliver(out);
        if (answered) answered(out.result);
    });
}

}  // namespace shop
