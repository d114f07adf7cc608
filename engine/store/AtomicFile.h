#pragma once
// Whole-file writes that survive a crash or power cut mid-write: readers see
// either the old content or the new one, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes to a temporary file beside the target, syncs it, renames it over the
// target and syncs the folder. False (logged) on failure; the target is then
// untouched and the temporary is removed.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content);

// The whole file as bytes; nullopt when missing (logged at Info) or unreadable
// (logged at Error).
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace eng
