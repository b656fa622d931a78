#include "engine/render/material/TextureUnitStateFactory.h"

#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/TextureUnitStateAdapter.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
namespace Ext
{
OgreObject* TextureUnitStateFactory::createInstance(const TOgreName& name)
{
    return TextureUnitStateAdapter::create(name);
}

void TextureUnitStateFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = TextureUnitStateAdapter::castFrom(object);
    if (!adapter)
        return;
    TextureUnitState* unit = &adapter->getUnit();
    Pass* pass = unit->getParent();
    Material* material = pass->getParent()->getParent();
    if (MaterialStaging::isStaging(material))
    {
        MaterialStaging::remove(material);
        return;
    }
    AdapterTable::drop(unit);
    pass->removeTextureUnitState(pass->getTextureUnitStateIndex(unit));
}
} // namespace Ext
} // namespace Ogre
