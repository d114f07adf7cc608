/*
 * Turns the command-line words for the advert and store modes into enum values and back, and
 * writes flag values into a ServiceSettings. ApplyFlag sends a mode through its parser and stores
 * it only if it parsed, so a refused flag leaves the settings unchanged. Flag names are spelled
 * out in IsServiceFlag, ApplyFlag and Usage, and mode words also in the parsers, ToString and the
 * error texts, so a new one must be added in each.
 */
#include "services/ServiceSettings.h"

namespace services {

// The match is exact and case-sensitive: "Overlay" or an empty text gives nullopt. That differs
// from "none", which is a valid choice and gives AdsMode::None.
std::optional<AdsMode> ParseAdsMode(std::string_view text) {
    if (text == "overlay") return AdsMode::Overlay;
    if (text == "instant") return AdsMode::Instant;
    if (text == "decline") return AdsMode::Decline;
    if (text == "none") return AdsMode::None;
    return std::nullopt;
}

const char* ToString(AdsMode mode) {
    switch (mode) {
        case AdsMode::Overlay: return "overlay";
        case AdsMode::Instant: return "instant";
        case AdsMode::Decline: return "decline";
        case AdsMode::None: return "none";
    }
    // Reached only by a value outside the enum.
    return "";
}

std::optional<StoreMode> ParseStoreMode(std::string_view text) {
    if (text == "overlay") return StoreMode::Overlay;
    if (text == "instant") return StoreMode::Instant;
    if (text == "decline") return StoreMode::Decline;
    if (text == "none") return StoreMode::None;
    return std::nullopt;
}

const char* ToString(StoreMode mode) {
    switch (mode) {
        case StoreMode::Overlay: return "overlay";
        case StoreMode::Instant: return "instant";
        case StoreMode::Decline: return "decline";
        case StoreMode::None: return "none";
    }
    return "";
}

bool ServiceSettings::IsServiceFlag(std::string_view flag) {
    return flag == "--ads" || flag == "--store" || flag == "--remote-config";
}

bool ServiceSettings::ApplyFlag(std::string_view flag, const std::string& value, std::string& error) {
    if (flag == "--ads") {
        auto mode = ParseAdsMode(value);
        if (!mode) {
            error = "--ads takes overlay, instant, decline or none, not '" + value + "'";
            return false;
        }
        // Setting the optional overrides the default by run type: after "--ads overlay",
        // AdsModeFor(true) gives Overlay instead of Instant.
        adsMode = *mode;
        return true;
    }
    if (flag == "--store") {
        auto mode = ParseStoreMode(value);
        if (!mode) {
            error = "--store takes overlay, instant, decline or none, not '" + value + "'";
            return false;
        }
        storeMode = *mode;
        return true;
    }
    if (flag == "--remote-config") {
        // An empty remoteConfigFile already means the default file, so an empty value is refused
        // here. Whether the file exists is not checked.
        if (value.empty()) {
            error = "--remote-config needs a file name";
            return false;
        }
        remoteConfigFile = value;
        return true;
    }
    error = "unknown flag '" + std::string(flag) + "'";
    return false;
}

std::string ServiceSettings::Usage() {
    return "  --ads MODE          adverts: overlay (windowed default), instant (headless\n"
           "                      default), decline or none\n"
           "  --store MODE        the offline test store behind the shop's packs: overlay\n"
           "                      (windowed default: a test-purchase panel), instant\n"
           "                      (headless default), decline or none (unavailable)\n"
           "  --remote-config FILE  remote values from FILE (default: remote_config.json\n"
           "                      in the data folder)\n";
}

}  // namespace services
