#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <chrono>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/LargePages.h"

namespace {
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
constexpr bool kAsked = true;
#else
constexpr bool kAsked = false;
#endif

// The flags of the mapping that holds an address, as /proc/self/smaps lists them.
std::string FlagsOfMappingAt(uintptr_t at) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-') {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return {};
}
}  // namespace

// A block the heap grew for after the start lies in a mapping advised for
// large pages, once the growth has been followed.
TEST(LargePages, TheHeapsGrowthIsAdvised) {
    if (!kAsked) GTEST_SKIP() << "large pages are asked for with glibc on Linux only, and not under the sanitizers";
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this kernel offers no large pages";
    eng::LargePages::Start();
    eng::LargePages::Start();  // a second start changes nothing
    // Larger than any free block a test process leaves: taken from new heap.
    constexpr size_t kBlock = 24u << 20;
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    eng::LargePages::Follow();
    eng::LargePages::Follow();  // nothing grew since: nothing to do
    const std::string flags = FlagsOfMappingAt(reinterpret_cast<uintptr_t>(block + kBlock / 2));
    std::free(block);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
}

// The growth is faulted in off the caller's thread: its pages turn resident
// without the test touching them.
TEST(LargePages, TheHeapsGrowthIsFaultedInOnAWorker) {
    if (!kAsked) GTEST_SKIP() << "large pages are asked for with glibc on Linux only, and not under the sanitizers";
    eng::LargePages::Start();
    constexpr size_t kBlock = 24u << 20;
    char* block = static_cast<char*>(std::malloc(kBlock));
    ASSERT_NE(block, nullptr);
    eng::LargePages::Follow();
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    auto* middle = reinterpret_cast<char*>(reinterpret_cast<uintptr_t>(block + kBlock / 2) & ~(page - 1));
    unsigned char resident = 0;
    for (int i = 0; i < 200 && !(resident & 1); ++i) {
        ASSERT_EQ(mincore(middle, page, &resident), 0);
        if (!(resident & 1)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::free(block);
    EXPECT_TRUE(resident & 1) << "the middle of a fresh block was never faulted in";
}
