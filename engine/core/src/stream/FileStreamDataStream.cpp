#include "engine/core/stream/FileStreamDataStream.h"

namespace Ogre
{
namespace Ext
{
// The inner stream never frees the file stream: OGRE would give it back to its own
// allocator, and these streams are made with new.
FileStreamDataStream::FileStreamDataStream(std::ifstream* stream, bool freeOnClose)
    : DataStream(READ)
    , mInner(new Ogre::FileStreamDataStream(stream, false))
    , mOwned(freeOnClose ? stream : nullptr)
{
    mSize = mInner->size();
}

FileStreamDataStream::FileStreamDataStream(const TOgreName& name, std::ifstream* stream, bool freeOnClose)
    : DataStream(name, READ)
    , mInner(new Ogre::FileStreamDataStream(name.toString(), stream, false))
    , mOwned(freeOnClose ? stream : nullptr)
{
    mSize = mInner->size();
}

FileStreamDataStream::FileStreamDataStream(std::fstream* stream, bool freeOnClose)
    : DataStream(static_cast<std::uint16_t>(READ | WRITE))
    , mInner(new Ogre::FileStreamDataStream(stream, false))
    , mOwned(freeOnClose ? stream : nullptr)
{
    mSize = mInner->size();
}

FileStreamDataStream::FileStreamDataStream(const TOgreName& name, std::fstream* stream, bool freeOnClose)
    : DataStream(name, static_cast<std::uint16_t>(READ | WRITE))
    , mInner(new Ogre::FileStreamDataStream(name.toString(), stream, false))
    , mOwned(freeOnClose ? stream : nullptr)
{
    mSize = mInner->size();
}

FileStreamDataStream::~FileStreamDataStream()
{
    close();
}

std::size_t FileStreamDataStream::read(void* buffer, std::size_t count)
{
    return mInner->read(buffer, count);
}

std::size_t FileStreamDataStream::write(const void* buffer, std::size_t count)
{
    return mInner->write(buffer, count);
}

std::size_t FileStreamDataStream::readLine(char* buffer, std::size_t maxCount, const Ogre::String& delimiter)
{
    return mInner->readLine(buffer, maxCount, delimiter);
}

std::size_t FileStreamDataStream::skipLine(const Ogre::String& delimiter)
{
    return mInner->skipLine(delimiter);
}

void FileStreamDataStream::skip(long count)
{
    mInner->skip(count);
}

void FileStreamDataStream::seek(std::size_t position)
{
    mInner->seek(position);
}

std::size_t FileStreamDataStream::tell() const
{
    return mInner->tell();
}

bool FileStreamDataStream::eof() const
{
    return mInner->eof();
}

void FileStreamDataStream::close()
{
    mInner->close();
    delete mOwned;
    mOwned = nullptr;
}
} // namespace Ext
} // namespace Ogre
