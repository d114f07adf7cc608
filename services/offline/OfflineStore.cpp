/*
 * Settles each purchase according to the store mode, either inside Purchase or later through
 * Answer, once the panel hands back the callback it was given; both paths number their grants from
 * one counter.
 */
#include "services/offline/OfflineStore.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "services/offline/StoreOverlay.h"

namespace services {

// The panel survives scene loads, so it would not go away by itself, and it holds a plain pointer
// to this store.
OfflineStore::~OfflineStore() {
    if (eng::GameObject* o = overlay_.Get()) eng::Destroy(o);
}

std::string OfflineStore::NextTransaction() { return "test-" + std::to_string(++transactions_); }

void OfflineStore::Purchase(const std::string& productId, Done done) {
    PurchaseOutcome out;
    out.productId = productId;
    switch (mode_) {
        case StoreMode::None:
            out.result = PurchaseResult::Unavailable;
            break;
        case StoreMode::Decline:
            out.result = PurchaseResult::Declined;
            break;
        case StoreMode::Instant:
            out.result = PurchaseResult::Granted;
            out.transactionId = NextTransaction();
            break;
        case StoreMode::Overlay:
            if (overlay_ || !eng::World::Current()) {
                // One purchase at a time: a second one while the panel is up is declined.
                out.result = PurchaseResult::Declined;
                break;
            }
            overlay_ = StoreOverlay::Open(*this, productId, std::move(done));
            return;
    }
    if (done) done(out);
}

void OfflineStore::Answer(const std::string& productId, bool bought, const Done& done) {
    // Cleared before the callback runs, so that a purchase started from inside it can open a new
    // panel instead of being declined.
    overlay_ = nullptr;
    PurchaseOutcome out;
    out.productId = productId;
    out.result = bought ? PurchaseResult::Granted : PurchaseResult::Declined;
    if (bought) out.transactionId = NextTransaction();
    if (done) done(out);
}

}  // namespace services
