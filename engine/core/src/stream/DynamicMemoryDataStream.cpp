#include "engine/core/stream/DynamicMemoryDataStream.h"

#include "engine/core/memory/EngineMemory.h"

#include <cstring>

namespace Ogre
{
namespace
{
// Sizes and capacities are 32-bit in the engine's streams.
constexpr std::size_t MAX_STREAM_SIZE = 0xFFFFFFFFu;

std::size_t grownCapacity(std::size_t needed)
{
    long double grown = static_cast<long double>(needed) * 1.5L;
    return grown > static_cast<long double>(MAX_STREAM_SIZE) ? MAX_STREAM_SIZE : static_cast<std::size_t>(grown);
}
} // namespace

DynamicMemoryDataStream::DynamicMemoryDataStream(std::size_t initialCapacity)
    : Ext::MemoryDataStream(NoBuffer(), TOgreName(), static_cast<std::uint16_t>(READ | WRITE))
{
    mData = static_cast<std::uint8_t*>(engineMalloc(initialCapacity));
    mCapacity = mData ? initialCapacity : 0;
    mPos = mEnd = mData;
    mSize = 0;
    mFreeOnClose = true;
    mInMemory = true;
}

bool DynamicMemoryDataStream::reallocate(std::size_t capacity)
{
    std::uint8_t* buffer = static_cast<std::uint8_t*>(engineMalloc(capacity));
    if (!buffer)
        return false;
    std::size_t size = mSize;
    std::size_t offset = tell();
    if (size)
        std::memcpy(buffer, mData, size);
    close();
    mData = buffer;
    mSize = size;
    mEnd = mData + size;
    mPos = mData + offset;
    mFreeOnClose = true;
    mCapacity = capacity;
    return true;
}

std::size_t DynamicMemoryDataStream::write(const void* buffer, std::size_t count)
{
    if (!isWriteable())
        return 0;
    std::size_t needed = tell() + count;
    if (needed > MAX_STREAM_SIZE)
        return 0;
    if (needed > mSize)
    {
        if (needed > mCapacity && !reallocate(grownCapacity(needed)))
            return 0;
        mSize = needed;
        mEnd = mData + needed;
    }
    if (count == 0)
        return 0;
    std::memcpy(mPos, buffer, count);
    mPos += count;
    return count;
}

void DynamicMemoryDataStream::seek(std::size_t position)
{
    mEnd = mData + mSize;
    if (isWriteable() && position > mSize && position <= MAX_STREAM_SIZE)
    {
        if (position <= mCapacity || reallocate(grownCapacity(position)))
        {
            mSize = position;
            mEnd = mData + position;
        }
    }
    setPosition(position);
}

void DynamicMemoryDataStream::shrinkToSize()
{
    if (mCapacity > mSize)
        reallocate(mSize);
}
} // namespace Ogre
