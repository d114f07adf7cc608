#pragma once
// The player's answer to personalised advertising. Nothing is assumed: until
// the player says yes, adverts are requested non-personalised.
#include "foundation/save/Saved.h"

namespace services {

class AdConsent {
public:
    // 1 granted, 0 not granted (the default), as the player last answered.
    static inline Saved<int> PersonalisedAds{"AdConsentPersonalised", 0};

    static bool Granted() { return PersonalisedAds.Get() == 1; }
    static void Record(bool granted) { PersonalisedAds = granted ? 1 : 0; }
};

}  // namespace services
