#include "engine/render/resource/ResourceLoaderObjectFactory.h"

#include "engine/render/resource/ResourceLoaderObject.h"

#include <memory>

namespace Ogre
{
OgreObject* ResourceLoaderObjectFactory::createInstance(const TOgreName& name)
{
    return new ResourceLoaderObject(name);
}

OgreObject* ResourceLoaderObjectFactory::createAndLoad(Stream& stream)
{
    std::unique_ptr<ResourceLoaderObject> loader(new ResourceLoaderObject());
    loader->load(stream, nullptr);
    return loader.release();
}

bool ResourceLoaderObjectFactory::loadEntry(Stream& stream)
{
    ResourceLoaderObject loader;
    loader.load(stream, nullptr);
    return true;
}
} // namespace Ogre
