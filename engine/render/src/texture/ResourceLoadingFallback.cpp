#include "engine/render/texture/ResourceLoadingFallback.h"

#include "engine/core/log/EngineLog.h"

#include <OgreResourceManager.h>

namespace Ogre
{
namespace Ext
{
namespace
{
ResourceLoadingFallback* s_instance = nullptr;

std::map<String, ResourceLoadingFallback::StreamConverter>& converters()
{
    static std::map<String, ResourceLoadingFallback::StreamConverter> table;
    return table;
}
} // namespace

const char* const ResourceLoadingFallback::TEXTURE_FALLBACK = "tex_not_found.dds";

ResourceLoadingFallback::ResourceLoadingFallback()
{
    s_instance = this;
}

ResourceLoadingFallback::~ResourceLoadingFallback()
{
    if (s_instance == this)
        s_instance = nullptr;
}

ResourceLoadingFallback* ResourceLoadingFallback::getSingletonPtr()
{
    return s_instance;
}

void ResourceLoadingFallback::setFallback(const String& resourceType, const String& fileName,
                                          const String& messagePrefix, const String& messageSuffix)
{
    mFallbacks[resourceType] = Fallback{fileName, messagePrefix, messageSuffix};
}

void ResourceLoadingFallback::removeFallback(const String& resourceType)
{
    mFallbacks.erase(resourceType);
}

Ogre::DataStreamPtr ResourceLoadingFallback::resourceLoading(const String& name, const String&,
                                                             Ogre::Resource* resource)
{
    // Opens without a resource (the stand-in's own among them) take OGRE's path.
    if (!resource || !resource->getCreator())
        return Ogre::DataStreamPtr();
    auto found = mFallbacks.find(resource->getCreator()->getResourceType());
    if (found == mFallbacks.end() || name == found->second.fileName)
        return Ogre::DataStreamPtr();
    ResourceGroupManager& groups = ResourceGroupManager::getSingleton();
    if (groups.resourceExistsInAnyGroup(name))
        return Ogre::DataStreamPtr();
    const Fallback& fallback = found->second;
    if (!groups.resourceExistsInAnyGroup(fallback.fileName))
    {
        engineLog(ENGINE_LOG_ERROR, "找不到资源[" + name + "]，也找不到替代文件[" + fallback.fileName + "]");
        return Ogre::DataStreamPtr();
    }
    engineLog(ENGINE_LOG_CRITICAL, fallback.prefix + name + fallback.suffix);
    Ogre::DataStreamPtr stream = groups.openResource(fallback.fileName, RGN_AUTODETECT, nullptr);
    resource->_notifyOrigin(fallback.fileName);
    return stream;
}
void ResourceLoadingFallback::setStreamConverter(const String& resourceType, StreamConverter converter)
{
    if (converter)
        converters()[resourceType] = converter;
    else
        converters().erase(resourceType);
}

void ResourceLoadingFallback::resourceStreamOpened(const String& name, const String&,
                                                   Ogre::Resource* resource, Ogre::DataStreamPtr& dataStream)
{
    if (!resource || !resource->getCreator())
        return;
    auto found = converters().find(resource->getCreator()->getResourceType());
    if (found != converters().end())
        found->second(name, dataStream);
}
} // namespace Ext
} // namespace Ogre
