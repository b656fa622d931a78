#include "engine/core/stream/BigFileHandleDataStream.h"

#include "engine/core/stream/StreamKey.h"

#include <algorithm>
#include <sys/types.h>

namespace Ogre
{
namespace
{
std::uint64_t joinStart(std::uint32_t low, std::uint32_t high)
{
    return (static_cast<std::uint64_t>(high) << 32) | low;
}
} // namespace

BigFileHandleDataStream::BigFileHandleDataStream(const TOgreName& name, std::FILE* handle,
                                                 std::uint64_t regionStart, std::uint32_t length,
                                                 std::uint32_t reserved)
    : Ext::DataStream(name, READ)
    , mHandle(handle)
    , mStartLow(static_cast<std::uint32_t>(regionStart))
    , mStartHigh(static_cast<std::uint32_t>(regionStart >> 32))
    , mLength(length)
    , mReserved(reserved)
{
    mSize = length;
}

BigFileHandleDataStream::~BigFileHandleDataStream()
{
    close();
}

std::size_t BigFileHandleDataStream::read(void* buffer, std::size_t count)
{
    if (!mHandle)
        return 0;
    std::size_t position = tell();
    if (position >= mLength)
        return 0;
    // The region ends the data: the next region's bytes are not this file's.
    std::size_t n = std::fread(buffer, 1, std::min<std::size_t>(count, mLength - position), mHandle);
    StreamKey::apply(buffer, n);
    return n;
}

std::size_t BigFileHandleDataStream::write(const void* buffer, std::size_t count)
{
    if (!isWriteable() || !mHandle)
        return 0;
    return std::fwrite(buffer, 1, count, mHandle);
}

void BigFileHandleDataStream::moveTo(std::int64_t position)
{
    if (!mHandle)
        return;
    position = std::max<std::int64_t>(0, std::min<std::int64_t>(position, mLength));
    fseeko(mHandle, static_cast<off_t>(joinStart(mStartLow, mStartHigh) + static_cast<std::uint64_t>(position)),
           SEEK_SET);
}

void BigFileHandleDataStream::skip(long count)
{
    moveTo(static_cast<std::int64_t>(tell()) + count);
}

void BigFileHandleDataStream::seek(std::size_t position)
{
    moveTo(static_cast<std::int64_t>(std::min<std::size_t>(position, mLength)));
}

std::size_t BigFileHandleDataStream::tell() const
{
    if (!mHandle)
        return 0;
    off_t position = ftello(mHandle);
    std::uint64_t start = joinStart(mStartLow, mStartHigh);
    if (position < 0 || static_cast<std::uint64_t>(position) < start)
        return 0;
    return static_cast<std::size_t>(static_cast<std::uint64_t>(position) - start);
}

bool BigFileHandleDataStream::eof() const
{
    return !mHandle || tell() >= mLength || std::feof(mHandle);
}

void BigFileHandleDataStream::close()
{
    if (mHandle)
    {
        std::fclose(mHandle);
        mHandle = nullptr;
    }
}
} // namespace Ogre
