#pragma once
// Whole-file writes that survive a crash or power cut mid-write: readers see
// either the old content or the new one, never a mix.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes to a temporary file beside the target, syncs it, renames it over the
// target and syncs the folder. False (logged) on failure; the target is then
// untouched and the temporary is removed.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content);

// Saved and config files are small; anything bigger is not ours.
constexpr std::size_t kMaxTextFileBytes = 4u << 20;

enum class ReadStatus { Ok, Missing, NotRegular, TooBig, Error };
struct FileRead {
    ReadStatus status = ReadStatus::Error;
    std::string text;   // the content when Ok
    std::string error;  // why not, readable
};

// Reads a regular file (or a link to one) of at most maxBytes. Anything else
// (a folder, a pipe, a device) is refused without blocking or reading it.
// Logs nothing.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// ReadRegularFile with logging: a missing file at Info, anything else at Error.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file,
                                        std::size_t maxBytes = kMaxTextFileBytes);

// Appends to a regular file (created when absent), never blocking on a pipe
// or writing into a device. Once the file holds rotateAt bytes or more it is
// renamed to <file>.1 (replacing the one before) and a new one started.
// False with a readable error on failure.
bool AppendToFile(const std::filesystem::path& file, std::string_view text, std::size_t rotateAt,
                  std::string& error);

}  // namespace eng
