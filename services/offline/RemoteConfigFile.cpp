/*
 * Turns a small JSON object into a flat map of text values. ReadRemoteConfigFile loads the file
 * under the size cap and hands its text to ParseRemoteConfig, which streams it through Reader.
 * Reader gets one call per JSON event, keeps scalars found directly under the root and stops the
 * parse by returning false. A result starts out Refused, so each early return on bad input only
 * has to fill in the error.
 */
#include "services/offline/RemoteConfigFile.h"

#include <charconv>

#include "engine/store/AtomicFile.h"
#include "engine/store/Json.h"

namespace services {
namespace {

// Keeps the top level's scalars and counts depth; the parser itself is
// iterative, so the only limit that matters is the one enforced here.
class Reader {
public:
    using Json = eng::Json;
    std::map<std::string, std::string> values;
    std::string error;

    bool null() { return Scalar("null"); }
    bool boolean(bool v) { return Scalar(v ? "true" : "false"); }
    bool number_integer(Json::number_integer_t v) { return Scalar(std::to_string(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Scalar(std::to_string(v)); }
    // Takes the source text instead of the parsed number, so 0.10 stays "0.10".
    bool number_float(Json::number_float_t, const Json::string_t& raw) { return Scalar(raw); }
    bool string(Json::string_t& v) { return Scalar(std::move(v)); }
    bool binary(Json::binary_t&) { return Scalar({}); }
    bool start_object(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& k) {
        // Only root keys are remembered. In {"a":{"b":1},"c":2}, "b" arrives at depth 2 and is
        // dropped, as is its 1, so the map ends up with just c = "2".
        if (depth_ == 1) key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t pos, const std::string&, const Json::exception&) {
        error = "not valid JSON (at byte " + std::to_string(pos) + ")";
        return false;
    }

private:
    bool Scalar(std::string text) {
        // Depth 0 means the whole document is a bare scalar such as 5, which has no key to file it
        // under.
        if (depth_ == 0) return NotObject();
        // When a key has two scalar values, the later one wins.
        if (depth_ == 1) values.insert_or_assign(std::move(key_), std::move(text));
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0 && !object) return NotObject();
        // The root object is level 1, so level 16 is still accepted and opening level 17 ends the
        // parse.
        if (++depth_ > kMaxRemoteConfigDepth) {
            error = "nests deeper than " + std::to_string(kMaxRemoteConfigDepth) + " levels";
            return false;
        }
        // A value nested under a top-level key is none of ours: that key stays unprovided.
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }
    bool NotObject() {
        error = "not a JSON object";
        return false;
    }

    int depth_ = 0;
    std::string key_;
};

}  // namespace

RemoteConfigRead ParseRemoteConfig(std::string_view text) {
    RemoteConfigRead out;
    // Checked here as well as in the file read, because callers can pass text directly.
    if (text.size() > kMaxRemoteConfigBytes) {
        out.error = std::to_string(text.size()) + " bytes, more than the limit of " +
                    std::to_string(kMaxRemoteConfigBytes);
        return out;
    }
    Reader reader;
    const bool ok = eng::Json::sax_parse(text.begin(), text.end(), &reader);
    if (!ok) {
        // Values gathered before the error stay in the reader and are dropped with it, so a
        // refused text never yields a partial map.
        out.error = reader.error.empty() ? "not valid JSON" : reader.error;
        return out;
    }
    out.status = RemoteConfigRead::Status::Ok;
    out.values = std::move(reader.values);
    return out;
}

RemoteConfigRead ReadRemoteConfigFile(const std::filesystem::path& file) {
    eng::FileRead f = eng::ReadRegularFile(file, kMaxRemoteConfigBytes);
    RemoteConfigRead out;
    if (f.status == eng::ReadStatus::Missing) {
        out.status = RemoteConfigRead::Status::Missing;
        return out;
    }
    if (f.status != eng::ReadStatus::Ok) {
        out.error = f.error;
        return out;
    }
    return ParseRemoteConfig(f.text);
}

}  // namespace services
