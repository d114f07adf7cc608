#include "engine/store/AtomicFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

std::string ErrnoText(int err) { return std::strerror(err); }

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
    if (target.empty() || !target.has_filename()) {
        Log::Error("cannot write file: bad path '" + target.string() + "'");
        return false;
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // Same folder as the target so the rename stays on one file system.
    std::string tmpName = ".";
    tmpName += target.filename().string();
    tmpName += ".tmp-XXXXXX";
    std::string tmpl = (folder / tmpName).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Log::Error("cannot write " + target.string() + ": temp file: " + ErrnoText(errno));
        return false;
    }
    const fs::path tmp = tmpl;

    auto fail = [&](const std::string& step, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(tmp.c_str());
        Log::Error("cannot write " + target.string() + ": " + step + ": " + ErrnoText(err));
        return false;
    };

    // mkstemp gives 0600; saved files should look like ones fopen would make.
    if (::fchmod(fd, 0644) != 0) return fail("chmod", errno);
    if (!WriteAll(fd, content)) return fail("write", errno);
    if (::fsync(fd) != 0) return fail("fsync", errno);
    int closeResult = ::close(fd);
    fd = -1;
    if (closeResult != 0) return fail("close", errno);
    if (::rename(tmp.c_str(), target.c_str()) != 0) return fail("rename", errno);

    // The new content is in place; only its durability is in doubt now.
    if (!SyncFolder(folder))
        Log::Warning("wrote " + target.string() + " but could not sync its folder: " +
                     ErrnoText(errno));
    return true;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) {
        Log::Info("no file " + file.string());
        return std::nullopt;
    }
    if (fs::is_directory(st)) {
        Log::Error("cannot read " + file.string() + ": it is a folder");
        return std::nullopt;
    }

    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        Log::Error("cannot read " + file.string() + ": " + ErrnoText(errno));
        return std::nullopt;
    }
    std::string out;
    char buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool bad = std::ferror(f) != 0;
    int err = errno;
    std::fclose(f);
    if (bad) {
        Log::Error("cannot read " + file.string() + ": " + ErrnoText(err));
        return std::nullopt;
    }
    return out;
}

}  // namespace eng
