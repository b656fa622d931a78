#include "engine/core/stream/FileHandleDataStream.h"

namespace Ogre
{
namespace Ext
{
FileHandleDataStream::FileHandleDataStream(const TOgreName& name, std::FILE* handle)
    : DataStream(name, READ)
    , mInner(new Ogre::FileHandleDataStream(name.toString(), handle, READ))
{
    mSize = mInner->size();
}

FileHandleDataStream::FileHandleDataStream(std::FILE* handle, std::uint16_t accessMode)
    : DataStream(accessMode)
    , mInner(new Ogre::FileHandleDataStream(handle, accessMode))
{
    mSize = mInner->size();
}

FileHandleDataStream::~FileHandleDataStream() = default;

std::size_t FileHandleDataStream::read(void* buffer, std::size_t count)
{
    return mInner->read(buffer, count);
}

std::size_t FileHandleDataStream::write(const void* buffer, std::size_t count)
{
    return mInner->write(buffer, count);
}

void FileHandleDataStream::skip(long count)
{
    mInner->skip(count);
}

void FileHandleDataStream::seek(std::size_t position)
{
    mInner->seek(position);
}

std::size_t FileHandleDataStream::tell() const
{
    return mInner->tell();
}

bool FileHandleDataStream::eof() const
{
    return mInner->eof();
}

void FileHandleDataStream::close()
{
    mInner->close();
}
} // namespace Ext
} // namespace Ogre
