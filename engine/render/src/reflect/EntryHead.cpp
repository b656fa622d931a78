#include "engine/render/reflect/EntryHead.h"

#include "engine/core/stream/Stream.h"
#include "engine/core/stream/StreamSerialiser.h"

#include <OgreDataStream.h>

#include <cstdint>

namespace Ogre
{
namespace Ext
{
EntryHead::EntryHead(Stream& stream) : mSerialiser(stream.getSerialiser()), mStart(mSerialiser.getStream()->tell())
{
    std::uint32_t key = 0;
    mSerialiser.readData(&key, sizeof(key), 1);
    mSerialiser.readName(mName);
}

EntryHead::~EntryHead()
{
    mSerialiser.getStream()->seek(mStart);
}
} // namespace Ext
} // namespace Ogre
