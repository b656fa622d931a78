#include "engine/core/stream/MemoryDataStream.h"

#include "engine/core/memory/EngineMemory.h"

#include <algorithm>
#include <cstring>

namespace Ogre
{
namespace Ext
{
MemoryDataStream::MemoryDataStream(void* block, std::size_t size, bool freeOnClose, bool readOnly)
    : DataStream(readOnly ? static_cast<std::uint16_t>(READ) : static_cast<std::uint16_t>(READ | WRITE))
{
    initBlock(block, size, freeOnClose, readOnly);
}

MemoryDataStream::MemoryDataStream(const TOgreName& name, void* block, std::size_t size, bool freeOnClose,
                                   bool readOnly)
    : DataStream(name, readOnly ? static_cast<std::uint16_t>(READ) : static_cast<std::uint16_t>(READ | WRITE))
{
    initBlock(block, size, freeOnClose, readOnly);
}

MemoryDataStream::MemoryDataStream(std::size_t size)
    : DataStream(static_cast<std::uint16_t>(READ | WRITE))
{
    initFresh(size);
}

MemoryDataStream::MemoryDataStream(const TOgreName& name, std::size_t size)
    : DataStream(name, static_cast<std::uint16_t>(READ | WRITE))
{
    initFresh(size);
}

MemoryDataStream::MemoryDataStream(Ogre::DataStream& source)
    : DataStream(static_cast<std::uint16_t>(READ | WRITE))
{
    initCopy(source);
}

MemoryDataStream::MemoryDataStream(const TOgreName& name, Ogre::DataStream& source)
    : DataStream(name, static_cast<std::uint16_t>(READ | WRITE))
{
    initCopy(source);
}

MemoryDataStream::MemoryDataStream(const Ogre::DataStreamPtr& source)
    : DataStream(static_cast<std::uint16_t>(READ | WRITE))
{
    initCopy(*source);
}

MemoryDataStream::MemoryDataStream(const TOgreName& name, const Ogre::DataStreamPtr& source)
    : DataStream(name, static_cast<std::uint16_t>(READ | WRITE))
{
    initCopy(*source);
}

MemoryDataStream::MemoryDataStream(NoBuffer, const TOgreName& name, std::uint16_t access)
    : DataStream(name, access)
{
}

MemoryDataStream::~MemoryDataStream()
{
    close();
}

void MemoryDataStream::initBlock(void* block, std::size_t size, bool freeOnClose, bool /*readOnly*/)
{
    mData = mPos = static_cast<std::uint8_t*>(block);
    mSize = mData ? size : 0;
    mEnd = mData + mSize;
    mFreeOnClose = freeOnClose;
    mInMemory = true;
}

void MemoryDataStream::initFresh(std::size_t size)
{
    mData = static_cast<std::uint8_t*>(engineMalloc(size));
    mSize = mData ? size : 0;
    mPos = mData;
    mEnd = mData + mSize;
    mFreeOnClose = true;
    mInMemory = true;
}

void MemoryDataStream::initCopy(Ogre::DataStream& source)
{
    std::size_t size = source.size();
    mData = static_cast<std::uint8_t*>(engineMalloc(size));
    mPos = mData;
    mSize = mData ? source.read(mData, size) : 0;
    mEnd = mData + mSize;
    mFreeOnClose = true;
    mInMemory = true;
}

std::size_t MemoryDataStream::read(void* buffer, std::size_t count)
{
    std::size_t n = std::min<std::size_t>(count, mEnd - mPos);
    if (n == 0)
        return 0;
    std::memcpy(buffer, mPos, n);
    mPos += n;
    return n;
}

std::size_t MemoryDataStream::write(const void* buffer, std::size_t count)
{
    if (!isWriteable())
        return 0;
    std::size_t n = std::min<std::size_t>(count, mEnd - mPos);
    if (n == 0)
        return 0;
    std::memcpy(mPos, buffer, n);
    mPos += n;
    return n;
}

std::size_t MemoryDataStream::readLine(char* buffer, std::size_t maxCount, const Ogre::String& delimiter)
{
    // Both Unix and Windows line ends: a CR before the LF is dropped.
    bool trimCR = delimiter.find('\n') != Ogre::String::npos;
    std::size_t count = 0;
    while (count < maxCount && mPos < mEnd)
    {
        if (delimiter.find(static_cast<char>(*mPos)) != Ogre::String::npos)
        {
            if (trimCR && count && buffer[count - 1] == '\r')
                --count;
            ++mPos;
            break;
        }
        buffer[count++] = static_cast<char>(*mPos++);
    }
    buffer[count] = '\0';
    return count;
}

std::size_t MemoryDataStream::skipLine(const Ogre::String& delimiter)
{
    std::size_t count = 0;
    while (mPos < mEnd)
    {
        ++count;
        if (delimiter.find(static_cast<char>(*mPos++)) != Ogre::String::npos)
            break;
    }
    return count;
}

void MemoryDataStream::setPosition(std::size_t offset)
{
    mPos = mData + std::min<std::size_t>(offset, mEnd - mData);
}

void MemoryDataStream::skip(long count)
{
    std::ptrdiff_t offset = (mPos - mData) + count;
    setPosition(offset < 0 ? 0 : static_cast<std::size_t>(offset));
}

void MemoryDataStream::seek(std::size_t position)
{
    setPosition(position);
}

std::size_t MemoryDataStream::tell() const
{
    return static_cast<std::size_t>(mPos - mData);
}

bool MemoryDataStream::eof() const
{
    return mPos >= mEnd;
}

void MemoryDataStream::close()
{
    mSize = 0;
    if (mData)
    {
        if (mFreeOnClose)
            engineFree(mData);
        mData = nullptr;
        mPos = nullptr;
        mEnd = nullptr;
    }
}
} // namespace Ext
} // namespace Ogre
