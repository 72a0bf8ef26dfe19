#include "core/startup/memorypolicy.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>

namespace {

long MinorFaults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// Builds and lets go a table of `bytes` (in blocks of 64 KiB, as the program's tables come),
// every page written; returns the page faults it took.
[[maybe_unused]] long FaultsOfOneBuild(std::size_t bytes)  // (the sanitizer build skips its test)
{
    constexpr std::size_t kBlock = std::size_t{64} << 10;
    const std::size_t blocks = bytes / kBlock;
    const long before = MinorFaults();
    {
        std::unique_ptr<std::unique_ptr<char[]>[]> table(new std::unique_ptr<char[]>[blocks]);
        for (std::size_t b = 0; b < blocks; ++b) {
            table[b].reset(new char[kBlock]);
            std::memset(table[b].get(), static_cast<int>(b & 0x7f) + 1, kBlock);
        }
    }
    return MinorFaults() - before;
}

// With the policy a table built again takes the pages the one before it let go: the second of two
// 16 MiB builds takes far fewer page faults than its 4,096 pages.
TEST(MemoryPolicy, ATableBuiltAgainReusesTheFreedHeap)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the sanitizer's or another library's allocator keeps its own policy";
#else
    ASSERT_TRUE(kelvo::KeepFreedMemory());
    constexpr std::size_t kBytes = std::size_t{16} << 20;
    FaultsOfOneBuild(kBytes);
    const long again = FaultsOfOneBuild(kBytes);
    EXPECT_LT(again, static_cast<long>(kBytes / 4096 / 8)) << "page faults of the second build";
#endif
}

}  // namespace
