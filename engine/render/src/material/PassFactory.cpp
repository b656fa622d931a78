#include "engine/render/material/PassFactory.h"

#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/PassAdapter.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

namespace Ogre
{
namespace Ext
{
OgreObject* PassFactory::createInstance(const TOgreName& name)
{
    Pass* pass = MaterialStaging::createPass();
    pass->setName(RenderObjectAdapter::fromName(name));
    return PassAdapter::of(pass);
}

void PassFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = PassAdapter::castFrom(object);
    if (!adapter)
        return;
    adapter->discardUnadopted();
    Pass* pass = &adapter->getPass();
    Technique* technique = pass->getParent();
    if (MaterialStaging::isStaging(technique->getParent()))
    {
        MaterialStaging::remove(technique->getParent());
        return;
    }
    for (TextureUnitState* unit : pass->getTextureUnitStates())
        AdapterTable::drop(unit);
    AdapterTable::drop(pass);
    const Technique::Passes& passes = technique->getPasses();
    for (std::size_t i = 0; i < passes.size(); ++i)
    {
        if (passes[i] == pass)
        {
            technique->removePass(static_cast<unsigned short>(i));
            return;
        }
    }
}
} // namespace Ext
} // namespace Ogre
