#include "tessel/memory/PoolNew.h"

#include "tessel/log/LogMacros.h"

#include <limits>

namespace Tessel
{
namespace
{
// This platform's user address range (x86-64, 47-bit user space): a name
// pointer outside it cannot come from poolNew.
const long long s_nUserPtrBegin = 0x10000;
const long long s_nUserPtrEnd = 0x7FFFFFFFFFFFLL;

bool inUserRange(const void* p)
{
    const long long value = static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
    return value >= s_nUserPtrBegin && value <= s_nUserPtrEnd;
}
} // namespace

namespace detail
{
std::uint32_t trackedSize(std::uint64_t count, std::uint64_t elementSize, bool storeCount)
{
    const std::uint64_t limit = (std::numeric_limits<std::uint32_t>::max)() - MemPool_M::HeaderSize -
                                TrackHeaderSize - TrackCountSize;
    if (elementSize != 0 && count > limit / elementSize)
    {
        FCL_LOG_E("poolNew: %llu elements of %llu bytes do not fit one block", (unsigned long long)count,
                  (unsigned long long)elementSize);
        return 0;
    }
    return static_cast<std::uint32_t>(count * elementSize + TrackHeaderSize +
                                      (storeCount ? TrackCountSize : 0));
}

bool checkTrackHeader(const void* object, bool countStored, std::uint32_t* count, const TrackHeader** header)
{
    const char* at = static_cast<const char*>(object) - TrackHeaderSize;
    const TrackHeader* h = reinterpret_cast<const TrackHeader*>(at);
    *count = 1;
    if (countStored)
    {
        const std::uint32_t nDataCount = *reinterpret_cast<const std::uint32_t*>(at - TrackCountSize);
        if (nDataCount < 1)
        {
            FCL_LOG_E("poolDelete %p: 0 && nDataCount >= 1", object);
            return false;
        }
        *count = nDataCount;
    }
    if (!inUserRange(h->pDataType))
    {
        FCL_LOG_E(
            "poolDelete %p: 0 && long long( pDataType ) >= s_nUserPtrBegin && long long( pDataType ) <= "
            "s_nUserPtrEnd",
            object);
        return false;
    }
    if (!inUserRange(h->pFileName))
    {
        FCL_LOG_E(
            "poolDelete %p: 0 && long long( pFileName ) >= s_nUserPtrBegin && long long( pFileName ) <= "
            "s_nUserPtrEnd",
            object);
        return false;
    }
    if (h->nFileLine < 0)
    {
        FCL_LOG_E("poolDelete %p: 0 && nFileLine >= 0", object);
        return false;
    }
    *header = h;
    return true;
}
} // namespace detail
} // namespace Tessel
