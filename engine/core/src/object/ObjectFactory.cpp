#include "engine/core/object/ObjectFactory.h"

#include "engine/core/object/OgreObject.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
ObjectFactory::~ObjectFactory() = default;

OgreObject* ObjectFactory::createAndLoad(Stream& stream)
{
    OgreObject* object = createInstance(TOgreName());
    if (!object)
        return nullptr;
    Linker* linker = new Linker(object);
    bool loaded = false;
    try
    {
        loaded = object->load(stream, linker);
    }
    catch (...)
    {
        // Nothing of a half-loaded object stays in the stream.
        if (stream.discardObject(object, linker))
            destroyInstance(object);
        throw;
    }
    if (loaded)
        return object;
    if (stream.discardObject(object, linker))
        destroyInstance(object);
    return nullptr;
}

bool ObjectFactory::loadEntry(Stream&)
{
    return false;
}

void ObjectFactory::destroyInstance(OgreObject* object)
{
    delete object;
}
} // namespace Ogre
