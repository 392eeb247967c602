#include "base/heap_reserve.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
#include <utility>

namespace sonara4 {
namespace {

// Pages this thread has faulted in so far.
long FaultsOfThisThread()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

TEST(HeapReserveTest, ABlockFaultedInOnAnotherThreadIsWrittenHereWithoutFaults)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside instead of handing it out again";
#else
    // A maximized window's pixels, as the backing store of its first paint takes them.
    constexpr std::size_t kPixels = 1100 * 576 * 4;
    HeapReserve reserve(kPixels + 512 * 1024);
    ASSERT_EQ(reserve.Bytes(), kPixels + 512 * 1024);
    std::thread([&reserve] { reserve.FaultInAndGiveBack(); }).join();
    EXPECT_EQ(reserve.Bytes(), 0u);

    const long before = FaultsOfThisThread();
    auto* pixels = static_cast<char*>(std::malloc(kPixels));
    ASSERT_NE(pixels, nullptr);
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    for (std::size_t i = 0; i < kPixels; i += page) pixels[i] = 1;
    const long faults = FaultsOfThisThread() - before;
    std::free(pixels);
    // Without the reserve every one of its ~620 pages would be faulted in here.
    EXPECT_LT(faults, 16);
#endif
}

TEST(HeapReserveTest, NothingIsKeptForNoBytesAndABlockNotGivenBackIsFreed)
{
    HeapReserve none(0);
    EXPECT_EQ(none.Bytes(), 0u);
    none.FaultInAndGiveBack();
    HeapReserve kept(64 * 1024);
    EXPECT_EQ(kept.Bytes(), 64u * 1024);
    HeapReserve moved = std::move(kept);
    EXPECT_EQ(kept.Bytes(), 0u);
    EXPECT_EQ(moved.Bytes(), 64u * 1024);
    // moved frees its block as it goes: the sanitizer build reports a leak otherwise.
}

}  // namespace
}  // namespace sonara4
