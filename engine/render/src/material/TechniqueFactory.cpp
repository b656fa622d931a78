#include "engine/render/material/TechniqueFactory.h"

#include "engine/render/material/MaterialStaging.h"
#include "engine/render/material/TechniqueAdapter.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

namespace Ogre
{
namespace Ext
{
OgreObject* TechniqueFactory::createInstance(const TOgreName& name)
{
    Technique* technique = MaterialStaging::createTechnique();
    technique->setName(RenderObjectAdapter::fromName(name));
    return TechniqueAdapter::of(technique);
}

void TechniqueFactory::destroyInstance(OgreObject* object)
{
    auto* adapter = TechniqueAdapter::castFrom(object);
    if (!adapter)
        return;
    adapter->discardUnadopted();
    Technique* technique = &adapter->getTechnique();
    Material* material = technique->getParent();
    if (MaterialStaging::isStaging(material))
    {
        MaterialStaging::remove(material);
        return;
    }
    for (Pass* pass : technique->getPasses())
    {
        for (TextureUnitState* unit : pass->getTextureUnitStates())
            AdapterTable::drop(unit);
        AdapterTable::drop(pass);
    }
    AdapterTable::drop(technique);
    const Material::Techniques& techniques = material->getTechniques();
    for (std::size_t i = 0; i < techniques.size(); ++i)
    {
        if (techniques[i] == technique)
        {
            material->removeTechnique(static_cast<unsigned short>(i));
            return;
        }
    }
}
} // namespace Ext
} // namespace Ogre
