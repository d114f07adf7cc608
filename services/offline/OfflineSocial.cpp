/*
 * Reports success from Init at once and passes later window visibility changes on to the callback
 * that Init stored.
 */
#include "services/offline/OfflineSocial.h"

#include "engine/core/Log.h"
#include "services/AppVisibility.h"

namespace services {

OfflineSocial::OfflineSocial() {
    listener_ = AppVisibility::Changed().AddListener([this](bool hidden) {
        // The event says hidden but the callback wants shown: hidden = true arrives as isGameShown
        // = false.
        if (onHide_) onHide_(!hidden);
    });
}

// The listener captures this, so it must go before the object does.
OfflineSocial::~OfflineSocial() { AppVisibility::Changed().RemoveListener(listener_); }

void OfflineSocial::Init(const std::string& appId, std::function<void()> onInit,
                         std::function<void(bool isGameShown)> onHide) {
    initialized_ = true;
    onHide_ = std::move(onHide);
    eng::Log::Debug("social: initialised for '" + appId + "'");
    if (onInit) onInit();
}

}  // namespace services
