#pragma once
// The engine log: every failure the game meets is written here, to standard
// error by default. Tests capture lines with LogCapture.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    static void Debug(const std::string& msg) { Write(LogLevel::Debug, msg); }
    static void Info(const std::string& msg) { Write(LogLevel::Info, msg); }
    static void Warning(const std::string& msg) { Write(LogLevel::Warning, msg); }
    static void Error(const std::string& msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, const std::string& msg);

    // Whether a line of this level goes anywhere (stderr or a sink): hot
    // code asks before building one.
    static bool Wants(LogLevel level);
    // Lines below this level are dropped (the sinks see what passes).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Parses "debug", "info", "warning", "error", "off"; false when unknown.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    // Standard error on or off (tests keep the output quiet).
    static void SetStderr(bool on);

    // Outside text (saved values, file contents) made safe for one log line:
    // control bytes, quotes and backslashes escaped, anything past maxChars
    // cut and its length told, so a stored newline cannot forge a line.
    static std::string Quoted(std::string_view text, size_t maxChars = 64);

    using Sink = std::function<void(LogLevel, const std::string&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line written while it lives, whatever the level setting.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    std::vector<std::string> Lines() const;
    void Clear();

private:
    int sink_ = -1;
    mutable std::mutex mu_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace eng
