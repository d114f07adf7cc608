#pragma once
// --dump-saved: every saved key with its value, and every data file of the
// data folder as text under its name, as one JSON object, so scripts can check
// saved data without an SQLite client.
#include <filesystem>
#include <string>

namespace eng {
class KeyValueStore;
}

namespace app {

// The dump's text. Whole-valued floats are written as integers; the store's
// own files and hidden files (writes in progress) are left out, and so is `skip`.
std::string SavedDumpJson(const eng::KeyValueStore& store, const std::filesystem::path& folder,
                          const std::filesystem::path& skip = {});
// Writes the dump atomically; false (logged) when it cannot.
bool WriteSavedDump(const eng::KeyValueStore& store, const std::filesystem::path& folder,
                    const std::filesystem::path& file);

}  // namespace app
