#pragma once
#include <OgreResourceGroupManager.h>

#include <map>

namespace Ogre
{
namespace Ext
{
// The engine's one resource-loading listener of OGRE's resource groups (OGRE holds one):
// a resource of a kind that has a stand-in file ("Texture" → "tex_not_found.dds") whose
// own file is in no group is read from the stand-in instead, and the resource's origin
// names the stand-in. Without the stand-in OGRE's own search reports the missing file.
class ResourceLoadingFallback : public ResourceLoadingListener
{
public:
    static const char* const TEXTURE_FALLBACK; // "tex_not_found.dds"

    ResourceLoadingFallback();
    ~ResourceLoadingFallback() override;

    static ResourceLoadingFallback* getSingletonPtr();

    // Replaces any stand-in of that resource type. A substitution is logged at the
    // warning level as prefix + name + suffix.
    void setFallback(const String& resourceType, const String& fileName, const String& messagePrefix,
                     const String& messageSuffix);
    void removeFallback(const String& resourceType);

    Ogre::DataStreamPtr resourceLoading(const String& name, const String& group,
                                        Ogre::Resource* resource) override;

    // A layer above this one turns the opened file of a resource type into what OGRE's
    // loader reads (skeleton files with the engine's chunk). Null removes it.
    using StreamConverter = void (*)(const String& name, Ogre::DataStreamPtr& stream);
    static void setStreamConverter(const String& resourceType, StreamConverter converter);
    void resourceStreamOpened(const String& name, const String& group, Ogre::Resource* resource,
                              Ogre::DataStreamPtr& dataStream) override;

private:
    struct Fallback
    {
        String fileName;
        String prefix;
        String suffix;
    };
    std::map<String, Fallback> mFallbacks;
};
} // namespace Ext
} // namespace Ogre
