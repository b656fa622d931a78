#include "engine/core/stream/EncodeDataStream.h"

#include "engine/core/memory/EngineMemory.h"
#include "engine/core/stream/StreamKey.h"

#include <cstring>

namespace Ogre
{
EncodeDataStream::EncodeDataStream(const Ext::DataStreamPtr& wrapped)
    : Ext::DataStream(wrapped->getName(), wrapped->getAccessMode())
    , mWrapped(wrapped)
{
    mSize = wrapped->size();
}

EncodeDataStream::~EncodeDataStream() = default;

std::size_t EncodeDataStream::read(void* buffer, std::size_t count)
{
    if (!mWrapped)
        return 0;
    std::size_t n = mWrapped->read(buffer, count);
    StreamKey::apply(buffer, n);
    return n;
}

std::size_t EncodeDataStream::write(const void* buffer, std::size_t count)
{
    if (!isWriteable() || !mWrapped || count == 0)
        return 0;
    void* copy = engineMalloc(count);
    if (!copy)
        return 0;
    std::memcpy(copy, buffer, count);
    StreamKey::apply(copy, count);
    std::size_t n = mWrapped->write(copy, count);
    engineFree(copy);
    return n;
}

void EncodeDataStream::skip(long count)
{
    if (mWrapped)
        mWrapped->skip(count);
}

void EncodeDataStream::seek(std::size_t position)
{
    if (mWrapped)
        mWrapped->seek(position);
}

std::size_t EncodeDataStream::tell() const
{
    return mWrapped ? mWrapped->tell() : 0;
}

bool EncodeDataStream::eof() const
{
    return !mWrapped || mWrapped->eof();
}

void EncodeDataStream::close()
{
    mWrapped.reset();
}
} // namespace Ogre
