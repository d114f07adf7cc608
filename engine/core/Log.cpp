/*
 * Sends each log line first to the registered sinks and then, if its level reaches the threshold,
 * to standard error. One mutex in a shared state guards the sink map and the stderr switch, while
 * the level and the sink count are atomics, so the check made before a line is built takes no
 * lock. A capture object is one more sink that copies lines into its own list under its own mutex.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>

namespace eng {
namespace {
struct LogState {
    std::mutex mu;
    std::atomic<LogLevel> level{LogLevel::Info};
    bool toStderr = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
    std::atomic<size_t> sinkCount{0};
};
LogState& State() {
    // Built on first use, so code that logs while other statics are being set up still finds a
    // ready state.
    static LogState s;
    return s;
}
const char* Tag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "";
    }
}
}  // namespace

std::string Log::Quoted(std::string_view text, size_t maxChars) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(std::min(text.size(), maxChars) + 16);
    out.push_back('\'');
    const size_t shown = std::min(text.size(), maxChars);
    for (size_t i = 0; i < shown; ++i) {
        // Unsigned, so bytes from 0x80 up are not taken for control codes and pass unchanged,
        // while 0x1b becomes \x1b.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    out += "\\x";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 15]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('\'');
    // The limit counts input bytes, before escaping: 70 bytes with maxChars 64 give the first 64,
    // then "... (70 bytes)".
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

void Log::Write(LogLevel level, const std::string& msg) {
    auto& s = State();
    std::lock_guard lock(s.mu);  // the advert and remote workers may log too
    // Sinks run before the level test, so they get every line in the order they were added. The
    // mutex is held and is not recursive: a sink must not log, nor add or remove sinks.
    for (auto& [id, sink] : s.sinks) sink(level, msg);
    if (level < s.level.load() || !s.toStderr) return;
    std::fprintf(stderr, "[%s] %s\n", Tag(level), msg.c_str());
}

bool Log::Wants(LogLevel level) {
    const auto& s = State();
    return level >= s.level.load() || s.sinkCount.load() > 0;
}

void Log::SetLevel(LogLevel level) { State().level = level; }
LogLevel Log::Level() { return State().level; }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static const std::pair<std::string_view, LogLevel> names[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (auto& [n, l] : names)
        if (n == text) { out = l; return true; }
    // The match is exact and case-sensitive; on failure out keeps its old value.
    return false;
}

void Log::SetStderr(bool on) {
    std::lock_guard lock(State().mu);
    State().toStderr = on;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mu);
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    s.sinkCount = s.sinks.size();
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mu);
    s.sinks.erase(id);
    s.sinkCount = s.sinks.size();
}

LogCapture::LogCapture() {
    sink_ = Log::AddSink([this](LogLevel l, const std::string& m) {
        std::lock_guard lock(mu_);
        lines_.emplace_back(l, m);
    });
}
// Removal waits for the log mutex, so no write can still be calling into this object when its
// members go.
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mu_);
    int n = 0;
    for (auto& [l, m] : lines_)
        if (m.find(text) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mu_);
    std::vector<std::string> out;
    for (auto& [l, m] : lines_) out.push_back(m);
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(mu_);
    lines_.clear();
}

}  // namespace eng
