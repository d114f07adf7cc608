/*
 * Gives store tests a private folder, a log recorder and raw file access. The folder and the
 * recorder both tie their effect to their own lifetime: the constructor sets it up and the
 * destructor undoes it.
 */
#pragma once
// Shared helpers for the store tests: a private temp folder per test and a
// log recorder that keeps the level of each line.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::storetest {

class TempDir {
public:
    TempDir() {
        // mkdtemp keeps parallel test processes apart.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pulsewing-store-XXXXXX").string();
        // Replaces the X characters in place and creates the folder, so tmpl holds the real name
        // only after this call.
        if (!::mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~TempDir() {
        // The error_code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder when it is destroyed, while the other object still uses
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

class LevelLog {
public:
    LevelLog() {
        Log::SetStderr(false);
        // The sink holds this pointer, so the recorder must stay at one address and unregister
        // before it goes.
        sink_ = Log::AddSink([this](LogLevel l, const std::string& m) {
            std::lock_guard lock(mu_);
            lines_.emplace_back(l, m);
        });
    }
    ~LevelLog() {
        Log::RemoveSink(sink_);
        Log::SetStderr(true);
    }
    LevelLog(const LevelLog&) = delete;
    LevelLog& operator=(const LevelLog&) = delete;

    int Count(LogLevel level, std::string_view text) const {
        std::lock_guard lock(mu_);
        int n = 0;
        // Counts lines and not occurrences: a line with the text twice adds one.
        for (const auto& [l, m] : lines_)
            if (l == level && m.find(text) != std::string::npos) ++n;
        return n;
    }
    // Takes no lock itself, because Count locks mu_ and a std::mutex cannot be locked twice by one
    // thread.
    bool Has(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    std::string All() const {
        std::lock_guard lock(mu_);
        std::string out;
        for (const auto& [l, m] : lines_) out += m + "\n";
        return out;
    }

private:
    int sink_ = -1;
    mutable std::mutex mu_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace eng::storetest
