#include "engine/canvas/font/Text3DFactory.h"

#include "engine/canvas/font/Text3D.h"
#include "engine/core/object/ChunkId.h"

namespace Ogre
{
const String Text3DFactory::FACTORY_TYPE_NAME = "Text3D";

std::uint32_t Text3DFactory::getChunkId() const
{
    return ChunkId::TX3D;
}

MovableObject* Text3DFactory::createInstanceImpl(const String& name, const NameValuePairList*)
{
    return new Text3D(name);
}
} // namespace Ogre
