/*
 * Keeps the process-wide service pointers, synchronous switch and settings that the bridge's
 * components look up, and turns configuration text into whole numbers. The pointers are only
 * borrowed, so whoever installed them must call Use({}) before destroying the services.
 */
#include "services/Services.h"

#include <cctype>
#include <charconv>

namespace services {
namespace {
ServiceSet g_set;
bool g_synchronous = false;
// Built on first call, so code running during static initialisation still gets constructed
// settings with their defaults.
ServiceSettings& SettingsStore() {
    static ServiceSettings s;
    return s;
}
}  // namespace

void Services::Use(const ServiceSet& set) { g_set = set; }
const ServiceSet& Services::Current() { return g_set; }
void Services::SetSynchronous(bool on) { g_synchronous = on; }
bool Services::Synchronous() { return g_synchronous; }
// Copies into the one stored object, so a reference taken earlier from Settings() stays valid and
// shows the new values.
void Services::UseSettings(const ServiceSettings& settings) { SettingsStore() = settings; }
const ServiceSettings& Services::Settings() { return SettingsStore(); }

const char* ToString(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Granted: return "granted";
        case PurchaseResult::Declined: return "declined";
        case PurchaseResult::Unavailable: return "unavailable";
    }
    return "";
}

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

namespace {
// Trims blanks at both ends, then demands that the rest be one number: " +42 " gives 42, while
// "12a", "3.0" and a blank text give nullopt.
template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') {  // from_chars takes no plus sign
        ++b;
        // With the plus skipped, "+-5" would otherwise be read as -5.
        if (b < e && text[b] == '-') return std::nullopt;
    }
    if (b == e) return std::nullopt;
    T v{};
    auto [p, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // The first test catches text without digits and overflow, such as "2147483648" for int32_t;
    // the second catches characters left after the number.
    if (ec != std::errc() || p != text.data() + e) return std::nullopt;
    return v;
}
}  // namespace

std::optional<int32_t> ParseInt32(const std::string& text) { return ParseWhole<int32_t>(text); }

std::optional<int64_t> ConfigValue::LongValue() const {
    if (!provided) return std::nullopt;
    return ParseWhole<int64_t>(text);
}

}  // namespace services
