#include "base/heap_reserve.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace sonara4 {

HeapReserve::HeapReserve(std::size_t bytes)
{
    if (bytes == 0) return;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Volatile: the compiler must not drop the allocation and its free as having no effect.
    void* volatile larger = std::malloc(bytes + page);
    std::free(larger);
    m_block = static_cast<char*>(std::malloc(bytes));
    if (m_block) m_bytes = bytes;
}

HeapReserve::~HeapReserve()
{
    std::free(m_block);
}

HeapReserve::HeapReserve(HeapReserve&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr)), m_bytes(std::exchange(other.m_bytes, 0))
{
}

HeapReserve& HeapReserve::operator=(HeapReserve&& other) noexcept
{
    if (this != &other) {
        std::free(m_block);
        m_block = std::exchange(other.m_block, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

void HeapReserve::FaultInAndGiveBack()
{
    if (!m_block) return;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // One write per page faults it in; the contents do not matter, the block is freed next.
    volatile char* bytes = m_block;
    for (std::size_t i = 0; i < m_bytes; i += page) bytes[i] = 0;
    std::free(std::exchange(m_block, nullptr));
    m_bytes = 0;
}

}  // namespace sonara4
