#pragma once
// The per-user folder that holds saves, preferences and anything else that
// must outlive the process.
#include <filesystem>
#include <string_view>

namespace eng {

// $XDG_DATA_HOME/pulsewing, else $HOME/.local/share/pulsewing, else
// ./pulsewing-data when neither is usable.
std::filesystem::path DefaultDataFolder();

class DataFolder {
public:
    // Switches the folder and creates it; false (logged) if it cannot be made,
    // though the path is still used so later writes report their own errors.
    static bool Set(const std::filesystem::path& folder);
    // The current folder; DefaultDataFolder() (created on first use) until Set.
    static std::filesystem::path Get();
    // A file inside the folder. "/Saves/a.txt" and "Saves/a.txt" are the same
    // place. Names with ".." are refused (logged) with an empty path, so data
    // from a save or the network can never reach outside the folder.
    static std::filesystem::path PathOf(std::string_view name);
};

}  // namespace eng
