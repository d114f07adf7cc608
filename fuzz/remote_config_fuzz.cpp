// Any bytes as remote_config.json: a value or a refusal, never a crash, and
// every value read the way the game reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/RemoteConfigService.h"
#include "services/offline/RemoteConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const services::RemoteConfigRead r = services::ParseRemoteConfig(text);
    if (r.status == services::RemoteConfigRead::Status::Ok && !r.error.empty()) std::abort();
    if (r.status != services::RemoteConfigRead::Status::Ok && !r.values.empty()) std::abort();
    for (const auto& [key, value] : r.values) {
        services::ConfigValue v{true, value};
        (void)v.LongValue();
        (void)services::ParseInt32(value);
    }
    return 0;
}
