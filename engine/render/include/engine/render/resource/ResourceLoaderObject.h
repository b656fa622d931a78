#pragma once
#include "engine/core/object/OgreObject.h"

#include <OgreResource.h>
#include <OgreSharedPtr.h>

#include <utility>
#include <vector>

namespace Ogre
{
// How an object-graph stream remembers the resources its objects need: an entry of the
// resource's type, its name and an empty group, written ahead of the objects. Reading
// an entry finds (or, when the manager allows, creates) the resource and loads it;
// context objects of the loading stream can ask to have the resources listed instead
// ("ResourceTypeNameList") or handed out ("ResourcePtrList").
class ResourceLoaderObject : public OgreObject
{
    OGRE_DECLARE_CLASS(ResourceLoaderObject)

public:
    // Context object "ResourceTypeNameList": (type, name) of every entry read; the
    // resources are then not loaded.
    using ResourceTypeNameList = std::vector<std::pair<TOgreName, TOgreName>>;
    // Context object "ResourcePtrList": every resource found or created.
    using ResourcePtrList = std::vector<ResourcePtr>;

    static const TOgreName TYPE_NAME_LIST;
    static const TOgreName PTR_LIST;

    explicit ResourceLoaderObject(const TOgreName& name = TOgreName());
    explicit ResourceLoaderObject(const ResourcePtr& resource);
    ~ResourceLoaderObject() override;

    // Reads one entry and handles its resource; raises on a resource that cannot be
    // found or created.
    bool load(Stream& stream, Linker* linker) override;
    // Writes the entry. The loader stays alive: the writer releases it afterwards
    // (releaseLoaders).
    bool save(Stream& stream) override;
    // A shared object with the byte; only the byte is replaced when already listed.
    bool addToStream(Stream& stream, std::uint8_t include) override;
    bool postLoad(Stream& stream, Linker* linker) override;

    virtual ResourcePtr getResource() const { return mResource; }

    // Takes every loader out of a saved stream's object list and destroys it.
    static void releaseLoaders(Stream& stream);

private:
    ResourcePtr mResource;
};
} // namespace Ogre
