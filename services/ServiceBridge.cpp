/*
 * Builds the KZBridge object with its child service objects and hands the advert identifiers and
 * store address to the components that use them. The settings are read during this call, so
 * Services::UseSettings has to run earlier for its values to be used. The bridge object is
 * returned as the parent of the rest.
 */
#include "services/ServiceBridge.h"

#include "services/KZAD.h"
#include "services/KZBridge.h"
#include "services/KZFA.h"
#include "services/KZFB.h"
#include "services/KZPROMO.h"
#include "services/KZSO.h"
#include "services/Services.h"

namespace services {

eng::GameObject* BuildServiceBridge() {
    const ServiceSettings& s = Services::Settings();
    eng::GameObject* bridge = eng::NewObject("KZBridge");
    bridge->AddComponent<KZBridge>();

    auto* ad = eng::NewObject("KZAD", bridge)->AddComponent<KZAD>();
    ad->appId = s.adAppId;
    ad->interstitialID = s.interstitialId;
    ad->rewardedID = s.rewardedId;

    eng::NewObject("KZFA", bridge)->AddComponent<KZFA>();
    eng::NewObject("KZSO", bridge)->AddComponent<KZSO>()->url = s.storeUrl;
    eng::NewObject("KZFB", bridge)->AddComponent<KZFB>();
    eng::NewObject("KZPROMO", bridge)->AddComponent<KZPROMO>();
    return bridge;
}

}  // namespace services
