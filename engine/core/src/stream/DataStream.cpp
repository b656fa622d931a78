#include "engine/core/stream/DataStream.h"

#include "engine/core/memory/EngineMemory.h"

namespace Ogre
{
namespace Ext
{
DataStream::DataStream(std::uint16_t accessMode)
    : Ogre::DataStream(accessMode)
{
}

DataStream::DataStream(const TOgreName& name, std::uint16_t accessMode)
    : Ogre::DataStream(name.toString(), accessMode)
    , OgreObject(name)
{
}

DataStream::~DataStream() = default;

void DataStream::setName(const TOgreName& name)
{
    OgreObject::setName(name);
    Ogre::DataStream::mName = name.toString();
}

Ogre::String DataStream::getAsString()
{
    seek(0);
    char* buffer = static_cast<char*>(engineMalloc(mSize + 1));
    if (!buffer)
        return Ogre::String();
    std::size_t count = read(buffer, mSize);
    buffer[count] = '\0';
    Ogre::String text(buffer, count);
    engineFree(buffer);
    return text;
}
} // namespace Ext
} // namespace Ogre
