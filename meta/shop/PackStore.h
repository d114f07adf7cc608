#pragma once
// Buying the shop's packs through the store. A pack is granted only when
// the store says the purchase succeeded, and a transaction is granted once
// however often the store reports it. Every answer logs
// "shop: purchase product=ID result=granted|declined|unavailable".
#include <functional>
#include <string>

#include "services/StoreService.h"

namespace shop {

class PackStore {
public:
    PackStore() = delete;

    // Asks the store for `productId`; `answered` hears the outcome after any
    // grant (granted: the grant has run). Without a store: unavailable.
    static void Buy(const std::string& productId, std::function<void(services::PurchaseResult)> answered = nullptr);

    // What the store's answer does: the grant of a new granted transaction
    // (true), nothing otherwise.
    static bool Deliver(const services::PurchaseOutcome& outcome);
    // Adds a currency pack's amount (with its sound); false for an unknown id.
    static bool GrantCurrencyPack(const std::string& productId);

    // Forgets the transactions granted so far (tests).
    static void ResetTransactions();
};

}  // namespace shop
