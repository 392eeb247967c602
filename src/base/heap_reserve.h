#pragma once

#include <cstddef>

namespace sonara4 {

// A block of the calling thread's heap, kept aside so that another thread can fault its pages
// in and give it back: what the heap hands out from it afterwards has its pages present.
//
// Start-up keeps one for the main window's pixels. On some virtual machines the first touch of
// every fresh page of memory costs about ten microseconds, so the few megabytes of a maximized
// window's backing store cost milliseconds to the thread that paints first; the warm-up thread
// pays them instead, beside it.
//
// glibc serves a block this large from a mapping of its own, fresh every time, until a block
// at least as large has been freed; from then on blocks of that size come from the heap, which
// keeps what is freed. So the reserve first allocates and frees a slightly larger block, as any
// larger temporary allocation would.
class HeapReserve {
public:
    // Nothing is kept.
    HeapReserve() = default;
    // Keeps `bytes` of the calling thread's heap (nothing when bytes is 0 or memory is short).
    explicit HeapReserve(std::size_t bytes);
    // Frees the block if it was not given back.
    ~HeapReserve();
    HeapReserve(HeapReserve&& other) noexcept;
    HeapReserve& operator=(HeapReserve&& other) noexcept;
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

    std::size_t Bytes() const { return m_bytes; }

    // Writes to every page of the block, then frees it. Any thread may call it; afterwards the
    // reserve holds nothing.
    void FaultInAndGiveBack();

private:
    char* m_block = nullptr;
    std::size_t m_bytes = 0;
};

}  // namespace sonara4
