#include "engine/core/LargePages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define ENG_LARGE_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace eng::LargePages {

#ifdef ENG_LARGE_PAGES
namespace {
constexpr uintptr_t kPage = uintptr_t(2) << 20;
bool started = false;
uintptr_t lastTop = 0;  // the heap's end when last looked at

// Faults in what the heap grew by, off the frame's thread. MADV_POPULATE_WRITE
// maps the pages without writing to them, so it is safe while the heap's
// owner already uses them; a kernel without it (before 5.14) refuses, and the
// pages are faulted in where first touched, as before.
class Prefaulter {
public:
    // The range [from, to) to fault in; the worker merges what it has not reached.
    void Ask(uintptr_t from, uintptr_t to) {
        {
            std::lock_guard lock(mu_);
            from_ = from_ < to_ ? std::min(from_, from) : from;
            to_ = std::max(to_, to);
            if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
        }
        cv_.notify_one();
    }

private:
    void Run() {
        std::unique_lock lock(mu_);
        for (;;) {
            cv_.wait(lock, [this] { return from_ < to_; });
            const uintptr_t from = from_, to = to_;
            from_ = to_ = 0;
            lock.unlock();
            madvise(reinterpret_cast<void*>(from), to - from, kPopulateWrite);
            lock.lock();
        }
    }
#ifdef MADV_POPULATE_WRITE
    static constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
    static constexpr int kPopulateWrite = 23;  // Linux's number, for older headers
#endif
    std::mutex mu_;
    std::condition_variable cv_;
    uintptr_t from_ = 0, to_ = 0;
    std::thread worker_;
};
// Never destroyed: the worker sleeps until the process ends.
Prefaulter& ThePrefaulter() {
    static Prefaulter* p = new Prefaulter;
    return *p;
}
}  // namespace

void Start() {
    if (started) return;
    started = true;
    // The heap grows 64 MB ahead of need, so a step is advised before most of
    // it is touched (a page touched first stays small). Blocks up to 32 MB
    // come from it too, instead of from maps of their own on small pages.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // One growth now, advised before anything is put in it, from where the
    // heap's free top begins (a request larger than that top must grow it).
    const size_t topFree = mallinfo2().keepcost;
    lastTop = reinterpret_cast<uintptr_t>(sbrk(0)) - topFree;
    void* step = malloc(topFree + (1 << 20));
    free(step);
    Follow();
}

void Follow() {
    if (!started) return;
    const uintptr_t top = reinterpret_cast<uintptr_t>(sbrk(0));
    if (top == lastTop) return;
    // From the first whole large page of the growth (the one before holds
    // blocks already touched). Refused or not offered (large pages off): the
    // heap works as before.
    const uintptr_t from = (lastTop + kPage - 1) & ~(kPage - 1);
    if (top > from) madvise(reinterpret_cast<void*>(from), top - from, MADV_HUGEPAGE);
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (top > lastTop) ThePrefaulter().Ask(lastTop & ~(page - 1), top);
    lastTop = top;
}
#else
void Start() {}
void Follow() {}
#endif

}  // namespace eng::LargePages
