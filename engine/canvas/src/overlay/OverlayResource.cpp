#include "engine/canvas/overlay/OverlayResource.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/core/stream/Linker.h"
#include "engine/core/stream/Stream.h"

namespace Ogre
{
OverlayResource::OverlayResource(Ext::ResourceManager* creator, const TOgreName& name, ResourceHandle handle,
                                 bool isManual, ManualResourceLoader* loader)
    : Ext::Resource(creator, name, handle, isManual, loader)
{
}

OverlayResource::~OverlayResource()
{
    delete mPrototype;
}

void OverlayResource::setPrototype(Overlay* prototype)
{
    if (prototype != mPrototype)
        delete mPrototype;
    mPrototype = prototype;
}

bool OverlayResource::save(Stream& stream)
{
    if (!OgreObject::save(stream))
        return false;
    const std::uint32_t key = stream.getObjectKey(mPrototype);
    stream.getSerialiser().write(&key);
    return true;
}

bool OverlayResource::load(Stream& stream, Linker* linker)
{
    if (!OgreObject::load(stream, linker))
        return false;
    std::uint32_t key = 0;
    stream.getSerialiser().read(&key);
    if (linker)
        linker->addReference(key);
    return true;
}

bool OverlayResource::addToStream(Stream& stream, std::uint8_t include)
{
    if (!OgreObject::addToStream(stream, include))
        return false;
    if (mPrototype)
        mPrototype->addToStream(stream, 0);
    return true;
}

bool OverlayResource::postLoad(Stream& stream, Linker* linker)
{
    if (linker)
        setPrototype(Overlay::castFrom(stream.getObject(linker->nextReference())));
    return true;
}
} // namespace Ogre
