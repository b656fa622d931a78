#pragma once
#include "engine/core/object/ObjectFactory.h"

#include <OgreResource.h>

namespace Ogre
{
class IObjectResource;
namespace Ext
{
class ResourceManager;
}

// The factory of one object resource class; registered under the class's name by the
// object resource manager, which creates resources through it.
class IObjectResourceFactory : public ObjectFactory
{
public:
    // createResource with the manager of the process, its next handle, not manual.
    OgreObject* createInstance(const TOgreName& name) override;
    virtual IObjectResource* createResource(Ext::ResourceManager* manager, const TOgreName& name,
                                            ResourceHandle handle, bool isManual, ManualResourceLoader* loader) = 0;
};

template <class T>
class TObjectResourceFactory : public IObjectResourceFactory
{
public:
    IObjectResource* createResource(Ext::ResourceManager* manager, const TOgreName& name, ResourceHandle handle,
                                    bool isManual, ManualResourceLoader* loader) override
    {
        return new T(manager, name, handle, isManual, loader);
    }
};

class StaticImageObjectResource;
class MaterialObjectResource;
class MeshObjectResource;
class EffectObjectResource;
class SequenceImageObjectResource;
using StaticImageObjectResourceFactory = TObjectResourceFactory<StaticImageObjectResource>;
using MaterialObjectResourceFactory = TObjectResourceFactory<MaterialObjectResource>;
using MeshObjectResourceFactory = TObjectResourceFactory<MeshObjectResource>;
using EffectObjectResourceFactory = TObjectResourceFactory<EffectObjectResource>;
using SequenceImageObjectResourceFactory = TObjectResourceFactory<SequenceImageObjectResource>;
} // namespace Ogre
