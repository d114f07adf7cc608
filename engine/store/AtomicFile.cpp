/*
 * Replaces, reads and appends to files through POSIX calls. A replacing write goes through temp
 * file, sync, close, rename and folder sync, and a failure up to the rename removes the temp file.
 * Reads and appends check the file type by path and again on the open descriptor, so a pipe or
 * device is turned away even if it appears in between. Reads also cap the size, and appends start
 * a new file once a limit is reached.
 */
#include "engine/store/AtomicFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

// write may accept fewer bytes than asked, so the loop moves on by n until none are left; a signal
// interrupt is retried. On false, part of the content may already be written.
bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; without it a crash can bring back the old
// directory entry.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content) {
    namespace fs = std::filesystem;
    // A path such as saves/ ends in a separator and names no file.
    if (target.empty() || !target.has_filename()) {
        Log::Error("cannot write file: bad path '" + target.string() + "'");
        return false;
    }
    fs::path folder = target.parent_path();
    // A bare file name has an empty parent, which could not be opened for the folder sync.
    if (folder.empty()) folder = ".";

    // Same folder as the target so the rename stays on one file system.
    std::string tmpName = ".";
    tmpName += target.filename().string();
    tmpName += ".tmp-XXXXXX";
    std::string tmpl = (folder / tmpName).string();
    // mkstemp fills in the X's in place and creates the file itself, so the name is unique:
    // save.json gives .save.json.tmp- plus six characters.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("cannot write " + target.string() + ": temp file: " + ErrnoText(errno));
        return false;
    }
    const fs::path tmp = tmpl;

    // err arrives by value because close and unlink may change errno.
    auto fail = [&](const std::string& step, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        Log::Error("cannot write " + target.string() + ": " + step + ": " + ErrnoText(err));
        return false;
    };

    // mkstemp gives 0600; saved files should look like ones fopen would make.
    if (::fchmod(fd, 0644) != 0) return fail("chmod", errno);
    if (!WriteAll(fd, content)) return fail("write", errno);
    // The data must reach the disk before the rename, or a power cut could leave the target name
    // on an empty or partial file.
    if (::fsync(fd) != 0) return fail("fsync", errno);
    int closeResult = ::close(fd);
    // Marks the descriptor as gone so fail does not close it a second time.
    fd = -1;
    if (closeResult != 0) return fail("close", errno);
    if (::rename(tmp.c_str(), target.c_str()) != 0) return fail("rename", errno);

    // The new content is in place; only its durability is in doubt now.
    if (!SyncFolder(folder))
        Log::Warning("wrote " + target.string() + " but could not sync its folder: " +
                     ErrnoText(errno));
    return true;
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    FileRead r;
    auto fail = [&r](ReadStatus status, std::string why) {
        r.status = status;
        r.error = std::move(why);
        return r;
    };
    // Checked by path first so a device is never even opened, then again on
    // the open descriptor in case the file was swapped in between.
    std::error_code ec;
    const auto st = fs::status(file, ec);
    // Tested before ec, since a missing file can set ec as well.
    if (st.type() == fs::file_type::not_found) return fail(ReadStatus::Missing, "no such file");
    if (ec) return fail(ReadStatus::Error, ec.message());
    if (st.type() == fs::file_type::directory) return fail(ReadStatus::NotRegular, "it is a folder");
    if (st.type() != fs::file_type::regular) return fail(ReadStatus::NotRegular, "it is not a regular file");

    // Non-blocking: a pipe put in place after the check must not hang the open.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(ReadStatus::Error, ErrnoText(errno));
    struct stat fst {};
    if (::fstat(fd, &fst) != 0 || !S_ISREG(fst.st_mode)) {
        ::close(fd);
        return fail(ReadStatus::NotRegular, "it is not a regular file");
    }
    // A file of exactly maxBytes passes.
    if (static_cast<std::uintmax_t>(fst.st_size) > maxBytes) {
        ::close(fd);
        return fail(ReadStatus::TooBig, std::to_string(fst.st_size) + " bytes, more than the limit of " +
                                            std::to_string(maxBytes));
    }
    std::string out;
    // Only a starting size: the loop below reads to end of file, whatever fstat reported.
    out.reserve(static_cast<size_t>(fst.st_size));
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close can overwrite it.
            const int err = errno;
            ::close(fd);
            return fail(ReadStatus::Error, ErrnoText(err));
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > maxBytes) {  // grew while being read
            ::close(fd);
            return fail(ReadStatus::TooBig, "more than the limit of " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(fd);
    r.status = ReadStatus::Ok;
    r.text = std::move(out);
    return r;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead r = ReadRegularFile(file, maxBytes);
    switch (r.status) {
        case ReadStatus::Ok: return std::move(r.text);
        case ReadStatus::Missing: Log::Info("no file " + file.string()); break;
        default: Log::Error("cannot read " + file.string() + ": " + r.error); break;
    }
    // Callers get nullopt for every failed read, but an empty string for an empty file.
    return std::nullopt;
}

bool AppendToFile(const std::filesystem::path& file, std::string_view text, std::size_t rotateAt,
                  std::string& error) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error = "it is not a regular file";
            return false;
        }
        // Size is checked before appending, so a file can pass the limit by one append: with
        // rotateAt 1000, 990 bytes plus 50 gives 1040, and the next call rotates.
        if (static_cast<std::uintmax_t>(st.st_size) >= rotateAt) {
            std::filesystem::path previous = file;
            previous += ".1";
            if (::rename(file.c_str(), previous.c_str()) != 0) {
                error = "cannot rotate: " + ErrnoText(errno);
                return false;
            }
        }
    } else if (errno != ENOENT) {
        error = ErrnoText(errno);
        return false;
    }
    // O_CREAT covers both a file that was absent and one just rotated away; O_APPEND puts each
    // write at the current end.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = ErrnoText(errno);
        return false;
    }
    struct stat fst {};
    if (::fstat(fd, &fst) != 0 || !S_ISREG(fst.st_mode)) {
        ::close(fd);
        error = "it is not a regular file";
        return false;
    }
    const bool ok = WriteAll(fd, text);
    const int err = errno;
    ::close(fd);
    if (!ok) error = ErrnoText(err);
    return ok;
}

}  // namespace eng
