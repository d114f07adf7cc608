#pragma once
// The platform services' settings: identifiers, the store page, and how the
// offline adapters behave. Every default lives here.
#include <optional>
#include <string>
#include <string_view>

namespace services {

// What the house-advert service does when asked to show.
enum class AdsMode {
    Overlay,  // a full-screen advert with a countdown and a close button
    Instant,  // closes with the reward on the next frame
    Decline,  // closes at once without the reward
    None,     // nothing ever loads
};

std::optional<AdsMode> ParseAdsMode(std::string_view text);
const char* ToString(AdsMode mode);

// What the offline test store does with a purchase.
enum class StoreMode {
    Overlay,  // a test-purchase panel with Buy and Cancel
    Instant,  // granted at once
    Decline,  // declined at once
    None,     // the store is unavailable
};

std::optional<StoreMode> ParseStoreMode(std::string_view text);
const char* ToString(StoreMode mode);

struct ServiceSettings {
    // Advert service and its two ad units.
    std::string adAppId = "pulsewing-house-ads";
    std::string interstitialId = "pulsewing-interstitial";
    std::string rewardedId = "pulsewing-rewarded";
    // Social service.
    std::string socialAppId = "pulsewing-social";
    // The game's store page, opened by the rating.
    std::string storeUrl = "https://pulsewing.example.org/store";

    // Unset: overlay in a window, instant headless (see AdsModeFor).
    std::optional<AdsMode> adsMode;
    // Unset: overlay in a window, instant headless (see StoreModeFor).
    std::optional<StoreMode> storeMode;
    // The remote-configuration "server"; empty: remote_config.json in the data folder.
    std::string remoteConfigFile;

    // Offline advert timings, in real seconds.
    float adLoadDelay = 0.5f;
    float adCountdown = 5.0f;

    AdsMode AdsModeFor(bool headless) const {
        return adsMode ? *adsMode : (headless ? AdsMode::Instant : AdsMode::Overlay);
    }

    StoreMode StoreModeFor(bool headless) const {
        return storeMode ? *storeMode : (headless ? StoreMode::Instant : StoreMode::Overlay);
    }

    // True when flag is one of ours ("--ads", "--store", "--remote-config"); each takes a value.
    static bool IsServiceFlag(std::string_view flag);
    // Applies one of our flags with its value; false with error set when the
    // flag is unknown or the value is bad.
    bool ApplyFlag(std::string_view flag, const std::string& value, std::string& error);
    // Usage lines for the flags above, in the app's help format.
    static std::string Usage();
};

}  // namespace services
