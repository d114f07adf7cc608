#include "engine/core/LargePages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define ENG_LARGE_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace eng::LargePages {

#ifdef ENG_LARGE_PAGES
namespace {
constexpr uintptr_t kPage = uintptr_t(2) << 20;
bool started = false;
uintptr_t lastTop = 0;  // the heap's end when last looked at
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
    lastTop = top;
}
#else
void Start() {}
void Follow() {}
#endif

}  // namespace eng::LargePages
