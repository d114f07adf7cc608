/*
 * Holds the one folder for saved data, guarded by a mutex, and turns relative names into paths
 * under it. Set chooses it outright; otherwise the first Get picks the default from the
 * environment and tries to create it, and later calls reuse that choice.
 */
#include "engine/store/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace eng {
namespace {

constexpr const char* kAppFolder = "pulsewing";

struct State {
    std::mutex mu;
    std::optional<std::filesystem::path> folder;
};

State& GetState() {
    static State s;
    return s;
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("cannot create data folder " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // Relative values are ignored: they would move with the working directory.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / kAppFolder;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return std::filesystem::path(".") / "pulsewing-data";
}

bool DataFolder::Set(const std::filesystem::path& folder) {
    auto& s = GetState();
    std::lock_guard lock(s.mu);
    // The choice stands even if creating the folder fails; the result only reports that.
    s.folder = folder;
    return MakeFolder(folder);
}

std::filesystem::path DataFolder::Get() {
    auto& s = GetState();
    std::lock_guard lock(s.mu);
    if (!s.folder) {
        s.folder = DefaultDataFolder();
        MakeFolder(*s.folder);
    }
    return *s.folder;
}

std::filesystem::path DataFolder::PathOf(std::string_view name) {
    size_t start = name.find_first_not_of('/');
    std::filesystem::path rel(start == std::string_view::npos ? std::string_view() : name.substr(start));
    for (const auto& part : rel) {
        // Whole parts are compared, so a..b passes while a/../b is refused.
        if (part == "..") {
            Log::Error("refused data file name '" + std::string(name) + "': it leaves the data folder");
            return {};
        }
    }
    return Get() / rel;
}

}  // namespace eng
