#include "engine/render/material/MaterialStaging.h"

#include "engine/render/material/MaterialManagerSettings.h"
#include "engine/render/reflect/AdapterTable.h"

#include <OgreMaterial.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <cstdlib>
#include <vector>

namespace Ogre
{
namespace Ext
{
namespace
{
const char* const PREFIX = "__KorvStaging/";
unsigned long s_serial = 0;

// Moves the adapters of a copied pass's units and of the pass to the copy.
void movePass(Pass& from, Pass& to, const void* group)
{
    const Pass::TextureUnitStates& fromUnits = from.getTextureUnitStates();
    const Pass::TextureUnitStates& toUnits = to.getTextureUnitStates();
    for (std::size_t i = 0; i < fromUnits.size() && i < toUnits.size(); ++i)
        AdapterTable::move(fromUnits[i], toUnits[i], group);
    AdapterTable::move(&from, &to, group);
}
} // namespace

MaterialPtr MaterialStaging::createMaterial()
{
    MaterialPtr material = MaterialManager::getSingleton().create(
        PREFIX + StringConverter::toString(++s_serial), ResourceGroupManager::INTERNAL_RESOURCE_GROUP_NAME);
    material->removeAllTechniques();
    return material;
}

Technique* MaterialStaging::createTechnique()
{
    return createMaterial()->createTechnique();
}

Pass* MaterialStaging::createPass()
{
    return createTechnique()->createPass();
}

TextureUnitState* MaterialStaging::createUnit()
{
    return MaterialManagerSettings::createTextureUnit(*createPass());
}

unsigned long MaterialStaging::made()
{
    return s_serial;
}

std::size_t MaterialStaging::removeMadeAfter(unsigned long mark)
{
    const std::size_t prefix = std::char_traits<char>::length(PREFIX);
    MaterialManager& manager = MaterialManager::getSingleton();
    std::vector<ResourceHandle> doomed;
    for (const auto& entry : manager.getResourceIterator())
    {
        auto* material = static_cast<Material*>(entry.second.get());
        if (isStaging(material) && std::strtoul(material->getName().c_str() + prefix, nullptr, 10) > mark)
            doomed.push_back(entry.first);
    }
    // By handle: what one removal frees may hold another.
    std::size_t removed = 0;
    for (ResourceHandle handle : doomed)
    {
        if (ResourcePtr material = manager.getByHandle(handle))
        {
            remove(static_cast<Material*>(material.get()));
            ++removed;
        }
    }
    return removed;
}

bool MaterialStaging::isStaging(const Material* material)
{
    return material && material->getName().compare(0, std::char_traits<char>::length(PREFIX), PREFIX) == 0;
}

void MaterialStaging::remove(Material* material)
{
    if (!isStaging(material))
        return;
    AdapterTable::dropGroup(material);
    MaterialManager::getSingleton().remove(material->getHandle());
}

Material* MaterialStaging::settle(Material& staged, const String& name)
{
    MaterialManager& manager = MaterialManager::getSingleton();
    if (name.empty() || manager.resourceExists(name, ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        return nullptr;
    MaterialPtr material = manager.create(name, RGN_DEFAULT);
    MaterialPtr source = static_pointer_cast<Material>(manager.getByHandle(staged.getHandle()));
    source->copyDetailsTo(material);
    const Material::Techniques& fromTechniques = staged.getTechniques();
    const Material::Techniques& toTechniques = material->getTechniques();
    for (std::size_t t = 0; t < fromTechniques.size() && t < toTechniques.size(); ++t)
    {
        const Technique::Passes& fromPasses = fromTechniques[t]->getPasses();
        const Technique::Passes& toPasses = toTechniques[t]->getPasses();
        for (std::size_t i = 0; i < fromPasses.size() && i < toPasses.size(); ++i)
            movePass(*fromPasses[i], *toPasses[i], material.get());
        AdapterTable::move(fromTechniques[t], toTechniques[t], material.get());
    }
    return material.get();
}

Technique* MaterialStaging::adoptTechnique(Technique& staged, Material& target)
{
    Material* staging = staged.getParent();
    Technique* technique = target.createTechnique();
    *technique = staged;
    const Technique::Passes& fromPasses = staged.getPasses();
    const Technique::Passes& toPasses = technique->getPasses();
    for (std::size_t i = 0; i < fromPasses.size() && i < toPasses.size(); ++i)
        movePass(*fromPasses[i], *toPasses[i], &target);
    AdapterTable::move(&staged, technique, &target);
    remove(staging);
    return technique;
}

TextureUnitState* MaterialStaging::adoptUnit(TextureUnitState& staged, Pass& target)
{
    Material* staging = staged.getParent()->getParent()->getParent();
    TextureUnitState* unit = target.createTextureUnitState();
    *unit = staged;
    Technique* technique = target.getParent();
    Material* material = technique ? technique->getParent() : nullptr;
    AdapterTable::move(&staged, unit, material ? static_cast<const void*>(material) : &target);
    remove(staging);
    return unit;
}

Pass* MaterialStaging::adoptPass(Pass& staged, Technique& target)
{
    Material* staging = staged.getParent()->getParent();
    Pass* pass = target.createPass();
    *pass = staged;
    Material* material = target.getParent();
    movePass(staged, *pass, material ? static_cast<const void*>(material) : &target);
    remove(staging);
    return pass;
}
} // namespace Ext
} // namespace Ogre
