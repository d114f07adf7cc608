/*
 * Turns command-line text into service settings and back into names. The caller asks IsServiceFlag
 * whether a flag belongs here, then passes it with its value to ApplyFlag, which checks the value
 * before storing it.
 */
#include "services/ServiceSettings.h"

namespace services {

// The match is exact and case-sensitive: "instant" gives Instant, while "Instant" or an empty text
// gives nullopt.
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
    return "";
}

// Keep this list in step with ApplyFlag: a flag added only here would be accepted and then end in
// its "unknown flag" error.
bool ServiceSettings::IsServiceFlag(std::string_view flag) {
    return flag == "--ads" || flag == "--remote-config";
}

// On failure the settings keep their earlier values; on success error is left untouched, so
// callers should go by the result.
bool ServiceSettings::ApplyFlag(std::string_view flag, const std::string& value, std::string& error) {
    if (flag == "--ads") {
        auto mode = ParseAdsMode(value);
        if (!mode) {
            error = "--ads takes overlay, instant, decline or none, not '" + value + "'";
            return false;
        }
        adsMode = *mode;
        return true;
    }
    if (flag == "--remote-config") {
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
           "  --remote-config FILE  remote values from FILE (default: remote_config.json\n"
           "                      in the data folder)\n";
}

}  // namespace services
