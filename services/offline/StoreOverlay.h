#pragma once
// The test store's purchase panel: a card above everything that says plainly
// it is a test store and charges nothing, the product, Buy and Cancel. Only
// one answer goes out, whichever button is pressed first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "services/offline/OfflineStore.h"

namespace services {

class StoreOverlay : public eng::Behaviour<StoreOverlay> {
public:
    static constexpr int kSortingOrder = (1 << 19) - 1;  // just under the house advert

    // Builds the panel as a persistent UI root named "StoreOverlay".
    static eng::GameObject* Open(OfflineStore& store, const std::string& productId, IStore::Done done);

    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool bought);

    OfflineStore* store_ = nullptr;
    std::string productId_;
    IStore::Done done_;
    bool answered_ = false;
};

}  // namespace services
