#pragma once
// The in-app store as the game sees it: a product is bought by its id and
// the store answers once, on the main thread, with the outcome and (when
// granted) the transaction's id. A store may answer the same transaction
// again (a real one re-delivers an unfinished purchase), so a caller grants
// a transaction once. Implementations: the offline test store
// (services/offline) and the test fake.
#include <functional>
#include <string>

namespace services {

enum class PurchaseResult {
    Granted,      // paid: grant the product
    Declined,     // the player cancelled, or the payment was refused
    Unavailable,  // no store to buy from
};

const char* ToString(PurchaseResult result);

struct PurchaseOutcome {
    std::string productId;
    PurchaseResult result = PurchaseResult::Unavailable;
    std::string transactionId;  // empty unless granted
};

class IStore {
public:
    virtual ~IStore() = default;
    using Done = std::function<void(const PurchaseOutcome&)>;
    virtual bool IsAvailable() const = 0;
    // Exactly one answer per call, possibly before Purchase returns.
    virtual void Purchase(const std::string& productId, Done done) = 0;
};

}  // namespace services
