/*
 * Builds one JSON object from the key-value store and the text files of a folder, and can write it
 * to a file. Store items go in first, so a file whose relative path equals a key is left out with
 * a warning. An unreadable file or folder costs only its own entries and a warning; the rest of
 * the dump still goes out.
 */
#include "app/SavedDump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/Json.h"
#include "engine/store/KeyValueStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// As the value was written: 200 for 200.0f, 0.1 for 0.1f (not its double's digits).
eng::Json FloatValue(float f) {
    // JSON has no NaN or infinity, so they become null.
    if (!std::isfinite(f)) return eng::Json(nullptr);
    // The limit keeps the cast within long long and below 2^53, where a reader using doubles still
    // gets the exact number.
    if (std::trunc(f) == f && std::fabs(f) < 9.0e15f) return eng::Json(static_cast<long long>(f));
    char buf[32];
    // to_chars gives the shortest digits that read back as the same float, "0.1" for 0.1f. A
    // direct cast to double would print 0.10000000149011612.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc()) return eng::Json(static_cast<double>(f));
    return eng::Json(std::strtod(std::string(buf, end).c_str(), nullptr));
}

// Compares the files themselves, so different spellings of one path match. A file that does not
// exist yet gives false through ec instead of an exception.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return !b.empty() && fs::equivalent(a, b, ec);
}

void AddFiles(eng::Json& out, const fs::path& folder, const fs::path& storeFile, const fs::path& skip) {
    std::error_code ec;
    const std::string storeName = storeFile.filename().string();
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    // increment sets ec afresh, so a failed type check on one entry does not end the walk, while a
    // failed listing does.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.front() == '.') {  // hidden: a write in progress
            // Without this, files with ordinary names inside a hidden folder would still be
            // visited.
            if (entry.is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        // A prefix test. An empty store name would match every file, hence the first check.
        if (!storeName.empty() && name.rfind(storeName, 0) == 0) continue;  // the store, its journal, damaged copies
        if (SameFile(entry.path(), skip)) continue;
        const std::string key = entry.path().lexically_relative(folder).generic_string();
        if (out.contains(key)) {
            eng::Log::Warning("dump: file '" + key + "' has a saved key's name; the key is kept");
            continue;
        }
        eng::FileRead read = eng::ReadRegularFile(entry.path(), eng::kMaxTextFileBytes);
        if (read.status != eng::ReadStatus::Ok) {
            eng::Log::Warning("dump: '" + key + "' left out: " + read.error);
            continue;
        }
        out[key] = std::move(read.text);
    }
    if (ec) eng::Log::Warning("dump: cannot list " + folder.string() + ": " + ec.message());
}

}  // namespace

std::string SavedDumpJson(const eng::KeyValueStore& store, const fs::path& folder, const fs::path& skip) {
    eng::Json out = eng::Json::object();
    for (const eng::KeyValueStore::Item& item : store.Items()) {
        if (const int* i = std::get_if<int>(&item.value)) out[item.key] = *i;
        else if (const float* f = std::get_if<float>(&item.value)) out[item.key] = FloatValue(*f);
        else out[item.key] = std::get<std::string>(item.value);
    }
    if (!folder.empty()) AddFiles(out, folder, store.File(), skip);
    // Saved text is not always valid UTF-8; such bytes show as U+FFFD.
    return out.dump(2, ' ', false, eng::Json::error_handler_t::replace) + "\n";
}

// Passes the target as skip, so an earlier dump inside the folder is not copied into the new one.
bool WriteSavedDump(const eng::KeyValueStore& store, const fs::path& folder, const fs::path& file) {
    if (!eng::WriteFileAtomic(file, SavedDumpJson(store, folder, file))) return false;
    eng::Log::Info("dump: saved data written to " + file.string());
    return true;
}

}  // namespace app
