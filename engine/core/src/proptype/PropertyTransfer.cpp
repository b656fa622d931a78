#include "engine/core/proptype/PropertyTransfer.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
OGRE_IMPLEMENT_CLASS(PropertyTransfer, "PropertyTransfer", &OgreObject::msClassInfo);

void PropertyTransfer::transferTo(OgreObject* destination) const
{
    if (destination)
        copyProperties(destination);
}

bool PropertyTransfer::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    saveProperties(stream.getSerialiser());
    return true;
}

bool PropertyTransfer::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    loadProperties(stream.getSerialiser());
    return true;
}
} // namespace Ogre
