#include "engine/render/material/MaterialFactory.h"

#include "engine/render/material/MaterialAdapter.h"
#include "engine/render/material/MaterialStaging.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>

namespace Ogre
{
namespace Ext
{
OgreObject* MaterialFactory::createInstance(const TOgreName& name)
{
    MaterialManager* manager = MaterialManager::getSingletonPtr();
    if (!manager)
        return nullptr;
    if (name.isNone())
        return MaterialAdapter::of(MaterialStaging::createMaterial().get());
    MaterialPtr material = manager->getByName(name.toString(), ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!material)
    {
        material = manager->create(name.toString(), RGN_DEFAULT);
        material->removeAllTechniques();
    }
    return MaterialAdapter::of(material.get());
}

void MaterialFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = MaterialAdapter::castFrom(object);
    if (!adapter)
        return;
    adapter->discardUnadopted();
    Material* material = &adapter->getMaterial();
    if (MaterialStaging::isStaging(material))
    {
        MaterialStaging::remove(material);
        return;
    }
    // The material stays with its manager, its units' adapters (and effects) with it.
    AdapterTable::drop(material);
}
} // namespace Ext
} // namespace Ogre
