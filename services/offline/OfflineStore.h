#pragma once
// The offline test store of the desktop game: no money changes hands. What a
// purchase does follows the store mode: the test-purchase panel (Buy grants,
// Cancel declines), granted at once, declined at once, or no store at all.
// Each granted purchase gets a transaction id of its own.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "services/ServiceSettings.h"
#include "services/StoreService.h"

namespace services {

class OfflineStore final : public IStore {
public:
    explicit OfflineStore(StoreMode mode) : mode_(mode) {}
    ~OfflineStore() override;

    bool IsAvailable() const override { return mode_ != StoreMode::None; }
    void Purchase(const std::string& productId, Done done) override;

    StoreMode mode() const { return mode_; }
    bool overlayShowing() const { return static_cast<bool>(overlay_); }

    // The panel's answer (called by the overlay).
    void Answer(const std::string& productId, bool bought, const Done& done);

private:
    std::string NextTransaction();

    StoreMode mode_;
    uint64_t transactions_ = 0;
    eng::Handle<eng::GameObject> overlay_;
};

}  // namespace services
