#include "engine/scene2d/resource/MaterialObjectResource.h"

#include "engine/core/thread/MainThread.h"
#include "ResourceRelease.h"
#include "engine/core/node/NodePropertySetBuilder.h"
#include "engine/core/property/PropertySet.h"
#include "engine/core/property/PropertySystem.h"
#include "engine/core/proptype/NameProperty.h"
#include "engine/core/proptype/Vector2Property.h"
#include "engine/core/stream/StreamSerialiser.h"
#include "engine/render/resource/ReferanceResourceVisitor.h"
#include "engine/render/resource/ResourceManagerHelper.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

namespace Ogre
{
MaterialObjectResource::MaterialObjectResource(Ext::ResourceManager* creator, const TOgreName& name,
                                               ResourceHandle handle, bool isManual, ManualResourceLoader* loader)
    : ImageObjectResource(creator, name, handle, isManual, loader), mMaterialName("BaseWhiteNoLighting")
{
}

MaterialObjectResource::~MaterialObjectResource()
{
    mMaterial.reset();
}

void MaterialObjectResource::saveContent(Ext::StreamSerialiser& serialiser)
{
    ImageObjectResource::saveContent(serialiser);
    serialiser.writeName(mMaterialName);
    serialiser.write(&mSize);
}

void MaterialObjectResource::loadContent(Ext::StreamSerialiser& serialiser, std::uint16_t orbfVersion)
{
    ImageObjectResource::loadContent(serialiser, orbfVersion);
    serialiser.readName(mMaterialName);
    serialiser.read(&mSize);
}

bool MaterialObjectResource::copyValues(ObjectResource& other) const
{
    if (!ImageObjectResource::copyValues(other))
        return false;
    auto& material = static_cast<MaterialObjectResource&>(other);
    material.mMaterialName = mMaterialName;
    material.mSize = mSize;
    return true;
}

const ClassInfo* MaterialObjectResource::getInstanceClass() const
{
    return ClassInfo::findByName(TOgreName("MaterialObjectInstance"));
}

void MaterialObjectResource::visitReferences(ReferanceResourceVisitor* visitor, Ext::Resource* parent, int depth)
{
    ImageObjectResource::visitReferences(visitor, parent, depth);
    if (visitor && mMaterial)
        visitor->visitFile(this, TOgreName(mMaterial->getName()), depth + 1);
}

void MaterialObjectResource::collectReferencedFiles(NameSet& names)
{
    MaterialManager* materials = MaterialManager::getSingletonPtr();
    if (!materials || mMaterialName.isNone())
        return;
    MaterialPtr material = materials->getByName(mMaterialName.toString(), Ext::ResourceManagerHelper::getGroup());
    if (!material)
        return;
    // The material's own names: the frames of its units.
    for (Technique* technique : material->getTechniques())
        for (Pass* pass : technique->getPasses())
            for (TextureUnitState* unit : pass->getTextureUnitStates())
                for (unsigned int frame = 0; frame < unit->getNumFrames(); ++frame)
                    if (!unit->getFrameTextureName(frame).empty())
                        names.insert(TOgreName(unit->getFrameTextureName(frame)));
}

TextureUnitState* MaterialObjectResource::findFirstFramedUnit()
{
    load();
    if (!mMaterial)
        return nullptr;
    Technique* technique = mMaterial->getBestTechnique(0);
    if (!technique)
        return nullptr;
    for (Pass* pass : technique->getPasses())
        for (TextureUnitState* unit : pass->getTextureUnitStates())
            if (unit->getNumFrames() > 0)
                return unit;
    return nullptr;
}

TexturePtr MaterialObjectResource::getTexture()
{
    TextureUnitState* unit = findFirstFramedUnit();
    return unit ? unit->_getTexturePtr(0) : TexturePtr();
}

TOgreName MaterialObjectResource::getTextureName()
{
    TextureUnitState* unit = findFirstFramedUnit();
    return unit ? TOgreName(unit->getFrameTextureName(0)) : TOgreName();
}

void MaterialObjectResource::loadImpl()
{
    Ext::MainThread::require("loading a material of a 2D scene object");
    if (mMaterialName.isNone())
        return;
    if (!mMaterial)
        mMaterial = std::static_pointer_cast<Material>(
            MaterialManager::getSingleton().load(mMaterialName.toString(), Ext::ResourceManagerHelper::getGroup()));
    mMaterial->load();
}

void MaterialObjectResource::unloadImpl()
{
    Ext::MainThread::require("unloading a material of a 2D scene object");
    if (!mMaterial)
        return;
    const std::string name = mMaterial->getName();
    mMaterial.reset();
    releaseUnreferencedResource(MaterialManager::getSingletonPtr(), name);
}

size_t MaterialObjectResource::calculateSize() const
{
    return mMaterial ? mMaterial->getSize() : 0;
}

void MaterialObjectResource::definePropertySet()
{
    PropertySystem* system = PropertySystem::getSingletonPtr();
    if (!system || system->getPropertySet(TOgreName("MaterialObjectResource")))
        return;
    using B = NodePropertySetBuilder;
    auto* set = new PropertySet(TOgreName("MaterialObjectResource"), TOgreName("ImageObjectResource"));
    set->addProperty(new NameProperty(B::offsetOf(&MaterialObjectResource::mMaterialName), sizeof(TOgreName), 0,
                                      TOgreName("MaterialName"), "材质名称", TOgreName()));
    set->addProperty(new Vector2Property(B::offsetOf(&MaterialObjectResource::mSize), sizeof(Vector2), 0,
                                         TOgreName("Size"), "大小", TOgreName()));
    system->registerPropertySet(set);
}
} // namespace Ogre
