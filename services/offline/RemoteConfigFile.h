#pragma once
// The offline "server" of remote values: a small JSON object of scalars. The
// file comes from outside the game, so it is read with a size cap and parsed
// without building a tree: nesting is refused past a fixed depth, and nothing
// is ever walked or written back recursively.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace services {

// The real service's values are a few bytes each.
constexpr std::size_t kMaxRemoteConfigBytes = 64 * 1024;
constexpr int kMaxRemoteConfigDepth = 16;

struct RemoteConfigRead {
    enum class Status { Ok, Missing, Refused };
    Status status = Status::Refused;
    // Top-level keys with scalar values as text: strings as they are, numbers
    // as written, true/false/null as those words. Nested values are skipped.
    std::map<std::string, std::string> values;
    std::string error;  // why Refused
};

RemoteConfigRead ParseRemoteConfig(std::string_view text);
RemoteConfigRead ReadRemoteConfigFile(const std::filesystem::path& file);

}  // namespace services
